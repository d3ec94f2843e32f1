#pragma once
#include "game/GameTypes.h"

namespace game {

// A solid rock that hurts the hero on every collision and crumbles away ten seconds after the first.
class DamagePlayerRocks : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DamagePlayerRocks, engine::Behaviour)
  public:
    void onCollisionEnter2D(engine::Collision2D& c) override;
    Routine waitToDisable();

    static void reflect(engine::Reflector<DamagePlayerRocks>& r);
};

} // namespace game
