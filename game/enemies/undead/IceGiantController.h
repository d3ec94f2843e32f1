#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The ice giant: a pushing patroller whose blow also throws the hero, always toward +x whichever way the
// giant faces.
class IceGiantController : public PatrolEnemy<IceGiantController> {
    ENGINE_BEHAVIOUR(IceGiantController, PatrolEnemy<IceGiantController>)
  public:
    static inline Published<IceGiantController> instanceIceGiant;

    Handle<Object> attackPointIceGiant;
    float attackRangeIceGiant = 0.5f;
    LayerMask playerLayersIceGiant;
    int attackDamageIceGiant = 5;
    Vec2 applyForce{50, 5}; // the throw's impulse, in world axes

    static const PatrolValues& values();
    void awake() override;
    Routine knockbackEffectCo();
    void applyForceToThePlayer();
    // Animation events.
    void IceGiantAttack();
    void IceGiantAttackSFX();

    static void reflect(engine::Reflector<IceGiantController>& r);
};

} // namespace game
