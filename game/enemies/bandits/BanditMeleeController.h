#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The bandit swordsman: the melee patroller of chapter 1.
class BanditMeleeController : public PatrolEnemy<BanditMeleeController> {
    ENGINE_BEHAVIOUR(BanditMeleeController, PatrolEnemy<BanditMeleeController>)
  public:
    static inline Published<BanditMeleeController> instanceBanditMelee;

    Handle<Object> attackPointBanditMelee;
    float attackRangeBanditMelee = 0.5f;
    LayerMask playerLayersBanditMelee;
    int attackDamageBanditMelee = 1;

    static const PatrolValues& values();
    void awake() override;
    // Animation events of the attack clip.
    void BanditMeleeAttack();
    void banditMeleeAttackSFX();

    static void reflect(engine::Reflector<BanditMeleeController>& r);
};

} // namespace game
