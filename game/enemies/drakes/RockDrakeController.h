#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The rock drake: the pushing patroller. It charges, bites, shoves itself at a hero who comes very close,
// and hurts the hero by mere contact while it lives.
class RockDrakeController : public PatrolEnemy<RockDrakeController> {
    ENGINE_BEHAVIOUR(RockDrakeController, PatrolEnemy<RockDrakeController>)
  public:
    static inline Published<RockDrakeController> instanceRockDrake;

    Handle<Object> attackPointRockDrake;
    float attackRangeRockDrake = 0.5f;
    LayerMask playerLayersRockDrake;
    int attackDamageRockDrake = 2;

    static const PatrolValues& values();
    void awake() override;
    // Animation events.
    void RockDrakeAttack();
    void rockDrakeGroanSFX();
    void rockDrakeDyingSFX();
    void rockDrakeFootstepsSFX();

    static void reflect(engine::Reflector<RockDrakeController>& r);
};

} // namespace game
