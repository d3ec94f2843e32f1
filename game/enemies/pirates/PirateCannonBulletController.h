#pragma once
#include "game/enemies/pirates/CannonBall.h"

namespace game {

// The ball of a cannon facing right; the newest one is published for the cannon to launch.
class PirateCannonBulletController : public CannonBall {
    ENGINE_BEHAVIOUR(PirateCannonBulletController, CannonBall)
  public:
    static inline Published<PirateCannonBulletController> instanceCannonBulletRight;

    void awake() override;

    static void reflect(engine::Reflector<PirateCannonBulletController>& r);
};

} // namespace game
