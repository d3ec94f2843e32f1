#pragma once
#include "game/GameTypes.h"

namespace game {

// The striking face of a slammer: every entry of the hero costs it the slammer's damage.
class SlammerDamagePlayer : public engine::Behaviour {
    ENGINE_BEHAVIOUR(SlammerDamagePlayer, engine::Behaviour)
  public:
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<SlammerDamagePlayer>& r);
};

} // namespace game
