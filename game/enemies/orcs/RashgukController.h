#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// Rashguk, the orc warlord who fights beside The Filth in "Chapter 7-3": a pushing patroller that stands by
// until The Filth's story is told, then runs at the hero, strikes twice (the first blow leaves the hero
// without post-hit invincibility for a while), throws a spear and holds still in its rage. The Sword of Stars
// does not stun it. Its death counts as an objective and opens the door when it is the last.
class RashgukController : public PatrolEnemy<RashgukController> {
    ENGINE_BEHAVIOUR(RashgukController, PatrolEnemy<RashgukController>)
  public:
    static inline Published<RashgukController> instanceRashguk;

    Handle<Object> attackPointRashguk0;
    Handle<Object> attackPointRashguk1;
    float attackRangeRashguk = 1;
    LayerMask playerLayersRashguk;
    int attackDamageRashguk = 4;
    bool checkRashgukRageAttack = false; // the push phase may push; cleared while the rage holds it
    Handle<Object> spearGun;
    Prefab spear;
    int spearAttackDamageRashguk = 0;
    bool checkRageMoveSpeed = false; // the rage hold: no speed after the AI step

    static const PatrolValues& values();
    void awake() override;
    void start() override;
    void update() override;
    void Die() override;

    Routine disablePlayerInvincibility();
    Routine slowTimeOnDeath();
    // Animation events.
    void OrcChampionAttack0();
    void OrcChampionAttack1();
    void ShootSpear();
    void activateRageMoveSpeed();
    void deactivateRageMoveSpeed();
    void RashgukAttackSFX();
    void RashgukSwingSFX();
    void RashgukDyingSFX();

    static void reflect(engine::Reflector<RashgukController>& r);

  protected:
    void attackPhaseAction() override;
    bool pushAllowed() const override { return checkRashgukRageAttack; }
};

} // namespace game
