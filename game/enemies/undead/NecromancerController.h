#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The necromancer: a ranged patroller that shoots freezing iceballs and plays the raising that wakes a
// skeleton. Its animator is the one the scene gives it.
class NecromancerController : public PatrolEnemy<NecromancerController> {
    ENGINE_BEHAVIOUR(NecromancerController, PatrolEnemy<NecromancerController>)
  public:
    static inline Published<NecromancerController> instanceNecromancer;

    Handle<Object> iceballGun;
    Prefab iceball;
    int attackDamageNecromancer = 0; // kept for the scenes; the freeze is the hero's own reaction

    static const PatrolValues& values();
    void awake() override;
    Routine knockbackEffectCo();
    // Animation events.
    void ShootIceball();
    void NecromancerAttackSFX();
    void NecromancerMoveSFX();
    void NecromancerSWUSFX();

    static void reflect(engine::Reflector<NecromancerController>& r);
};

} // namespace game
