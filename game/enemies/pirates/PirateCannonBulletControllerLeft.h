#pragma once
#include "game/enemies/pirates/CannonBall.h"

namespace game {

// The ball of a cannon facing left; the newest one is published for the cannon to launch.
class PirateCannonBulletControllerLeft : public CannonBall {
    ENGINE_BEHAVIOUR(PirateCannonBulletControllerLeft, CannonBall)
  public:
    static inline Published<PirateCannonBulletControllerLeft> instanceCannonBulletLeft;

    void awake() override;

    static void reflect(engine::Reflector<PirateCannonBulletControllerLeft>& r);
};

} // namespace game
