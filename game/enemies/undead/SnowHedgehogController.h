#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The snow hedgehog: a ranged patroller that fires five freezing spikes at once, one from each muzzle,
// and pricks the hero once whenever a contact with it begins.
class SnowHedgehogController : public PatrolEnemy<SnowHedgehogController> {
    ENGINE_BEHAVIOUR(SnowHedgehogController, PatrolEnemy<SnowHedgehogController>)
  public:
    static inline Published<SnowHedgehogController> instanceSnowHedgehog;

    Handle<Object> iceSpikeGun0, iceSpikeGun1, iceSpikeGun2, iceSpikeGun3, iceSpikeGun4;
    Prefab iceSpike;
    int attackDamageSnowHedgehog = 0; // kept for the scenes; the freeze is the hero's own reaction

    static const PatrolValues& values();
    void awake() override;
    Routine knockbackEffectCo();
    // Animation events.
    void ShootSnowSpike();
    void SnowHedgehogAttackSFX();

    static void reflect(engine::Reflector<SnowHedgehogController>& r);
};

} // namespace game
