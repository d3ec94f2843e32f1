#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The pirate looter: the melee patroller of chapter 3, with a cutlass.
class PirateLooterController : public PatrolEnemy<PirateLooterController> {
    ENGINE_BEHAVIOUR(PirateLooterController, PatrolEnemy<PirateLooterController>)
  public:
    static inline Published<PirateLooterController> instancePirateLooter;

    Handle<Object> attackPointPirateLooter;
    float attackRangePirateLooter = 0.5f;
    LayerMask playerLayersPirateLooter;
    int attackDamagePirateLooter = 3;

    static const PatrolValues& values();
    void awake() override;
    // Animation events of the attack clip.
    void PirateLooterAttack();
    void pirateLooterAttackSFX();

    static void reflect(engine::Reflector<PirateLooterController>& r);
};

} // namespace game
