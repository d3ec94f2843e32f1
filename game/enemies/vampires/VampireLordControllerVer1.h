#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The vampire lord: the pushing patroller of the vampire region. It charges fast, strikes, and shoves itself
// at a hero who comes very close by a flat amount every frame. Its turn threshold differs between the chase
// (3) and the attack (2).
class VampireLordControllerVer1 : public PatrolEnemy<VampireLordControllerVer1> {
    ENGINE_BEHAVIOUR(VampireLordControllerVer1, PatrolEnemy<VampireLordControllerVer1>)
  public:
    static inline Published<VampireLordControllerVer1> instanceVampireLord;

    Handle<Object> attackPointVampireLord;
    float attackRangeVampireLord = 0;
    LayerMask playerLayersVampireLord;
    int attackDamageVampireLord = 3;

    static const PatrolValues& values();
    void awake() override;
    // Animation events.
    void VampireLordAttack();
    void VampireLordMoveSFX();
    void VampireLordAttackSFX();
    void VampireLordDyingSFX();

    static void reflect(engine::Reflector<VampireLordControllerVer1>& r);
};

} // namespace game
