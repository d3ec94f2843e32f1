#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The hidden bandit assassin: a melee patroller that waits inactive until the hero's activation zone wakes
// it, creeps toward the hero and strikes with two blows, the right one leaving the hero without post-hit
// invincibility for a while.
class BanditAssassinController : public PatrolEnemy<BanditAssassinController> {
    ENGINE_BEHAVIOUR(BanditAssassinController, PatrolEnemy<BanditAssassinController>)
  public:
    static inline Published<BanditAssassinController> instanceBanditAssassin;

    float waitToEnablePlayerInvincibility = 1;
    Handle<Object> attackPointLeftBanditAssassin;
    Handle<Object> attackPointRightBanditAssassin;
    float attackRangeBanditAssassin = 0.3f;
    LayerMask playerLayersBanditAssassin;
    int attackDamageBanditAssassin = 2;
    bool banditAssassinWakeUp = false; // creeping: chases crouched until struck or striking

    static const PatrolValues& values();
    void awake() override;
    void KnockBack() override;

    Routine disablePlayerInvincibility();
    // Animation events of the attack clip.
    void BanditAssassinAttackLeft();
    void BanditAssassinAttackRight();
    void banditAssassinAttackSwingSFX();
    void banditAssassinAttackSlideSFX();

    static void reflect(engine::Reflector<BanditAssassinController>& r);

  protected:
    const char* chaseTrigger() const override;
    void attackPhaseAction() override { banditAssassinWakeUp = false; }
};

} // namespace game
