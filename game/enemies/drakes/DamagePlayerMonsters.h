#pragma once
#include "game/GameTypes.h"

namespace game {

// A monster's contact zone: while the living hero stays inside it, every physics step deals the spike damage;
// the hero's own invulnerability after a hit sets the rate.
class DamagePlayerMonsters : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DamagePlayerMonsters, engine::Behaviour)
  public:
    void onTriggerStay2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<DamagePlayerMonsters>& r);
};

} // namespace game
