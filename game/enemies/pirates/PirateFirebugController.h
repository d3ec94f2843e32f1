#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The pirate firebug: a ranged patroller that lights a bomb in its hand and throws it. Every blast, whoever
// threw the bomb, deals the damage of the firebug published last.
class PirateFirebugController : public PatrolEnemy<PirateFirebugController> {
    ENGINE_BEHAVIOUR(PirateFirebugController, PatrolEnemy<PirateFirebugController>)
  public:
    static inline Published<PirateFirebugController> instancePirateFirebug;

    Handle<Object> bomb; // the one in its hand, shown while it is lit
    Prefab realBomb;
    int attackDamagePirateFirebug = 0;
    Handle<Object> bombSparkle;

    static const PatrolValues& values();
    void awake() override;
    // Animation events.
    void ShootBomb();
    void pirateFirebugThrowsBombSFX();
    void pirateFirebugDyingSFX();
    // Nothing cancels a throw once lit: not a knock-back, not death.
    Routine ShootBombCO();

    static void reflect(engine::Reflector<PirateFirebugController>& r);
};

} // namespace game
