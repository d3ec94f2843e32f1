#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The bandit chief, boss of chapter 1: axes and kick in reach, a rage dash once its health is down to half;
// never stunned, and at zero health it surrenders instead of dying: the fight and its music end, the door to
// the exit opens and its story panel shows.
class BanditBossController : public PatrolEnemy<BanditBossController> {
    ENGINE_BEHAVIOUR(BanditBossController, PatrolEnemy<BanditBossController>)
  public:
    static inline Published<BanditBossController> instanceBanditBoss;

    bool rageDashCheck = false;
    Handle<Object> attackPointBanditBossLeftAxe;
    Handle<Object> attackPointBanditBossRightAxe;
    Handle<Object> attackPointBanditBossKick;
    Handle<Object> attackPointBanditBossRageDash;
    float attackRangeBanditBoss = 0.5f;
    LayerMask playerLayersBanditBoss;
    int attackDamageAxes = 2;
    int attackDamageKick = 1;
    int attackDamageRageDash = 3;
    float pushForce = 5;
    Handle<Object> objectToSwitch;
    Handle<Object> switchedObject;
    bool hasSwitched = false;
    Handle<Object> theBossStoryPanel;

    static const PatrolValues& values();
    void awake() override;
    void update() override;
    void Die() override;
    void enemyAI() override;

    Routine pushCo();
    Routine disablePlayerInvincibility();
    Routine slowTimeOnDeath();
    // Animation events: the four blows and three sounds.
    void BanditBossAxeLeft();
    void BanditBossAxeRight();
    void BanditBossKick();
    void BanditBossRageDash();
    void banditBossSwingSFX();
    void banditBossKickSFX();
    void banditBossRageShoutSFX();

    static void reflect(engine::Reflector<BanditBossController>& r);

  private:
    bool inComboState() const;
    void blow(const Handle<Object>& point, int damage);
};

} // namespace game
