#pragma once
#include <vector>

#include "game/enemies/base/EnemiesBase.h"
#include "game/enemies/base/PatrolTemplate.h"

namespace game {

// The bandit chief, boss of chapter 1: axes and kick in reach, a rage dash once its health is down to half;
// never stunned, and at zero health it surrenders instead of dying: the fight and its music end, the door to
// the exit opens and its story panel shows.
class BanditBossController : public EnemiesBase {
    ENGINE_BEHAVIOUR(BanditBossController, EnemiesBase)
  public:
    static inline Handle<BanditBossController> instanceBanditBoss;

    float moveSpeedBanditBoss = 4;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    Handle<Object> rightEnd;
    Handle<Object> leftEnd;
    bool m_FacingRight = true;
    bool movingRight = false;
    bool checkPlayer = false;
    bool checkPlayerMovement = false;
    bool banditBossDead = false;
    bool rageDashCheck = false;
    Handle<engine::RigidBody2D> theRBBanditBoss;
    Handle<Object> playerBrannok;
    Handle<Object> enemyBanditBoss;
    Handle<engine::Animator> animBanditBoss;
    float moveTime = 10;
    float waitTime = 1;
    float moveCount = 0;
    float waitCount = 0;
    float enemy_Watch_Threshold = 10;
    float enemy_Attack_Threshold = 2.5f;
    int maxHealthBanditBoss = 125;
    int currentHealthBanditBoss = 0;
    float invincibleLengthBanditBoss = 0;
    float invincibleCounterBanditBoss = 0;
    float knockBackLengthBanditBoss = 0.5f;
    float knockBackForceBanditBoss = 0.7f;
    float knockBackCounterBanditBoss = 0;
    Handle<Object> attackPointBanditBossLeftAxe;
    Handle<Object> attackPointBanditBossRightAxe;
    Handle<Object> attackPointBanditBossKick;
    Handle<Object> attackPointBanditBossRageDash;
    float attackRangeBanditBoss = 0.5f;
    LayerMask playerLayersBanditBoss;
    int attackDamageAxes = 2;
    int attackDamageKick = 1;
    int attackDamageRageDash = 3;
    bool checkBanditBossAttack = false;
    float pushForce = 5;
    Handle<Object> objectToSwitch;
    Handle<Object> switchedObject;
    bool hasSwitched = false;
    Handle<Object> theBossStoryPanel;
    Handle<engine::Animator> animTakeDamageBrannok;
    Prefab takeHit;
    Handle<Object> takeHitPoint;

    void awake() override;
    void start() override;
    void update() override;

    void Die() override;
    void KnockBack() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void Flip();
    void enemyAI();
    Routine pushCo();
    Routine disablePlayerInvincibility();
    Routine slowTimeOnDeath();
    Routine banditBossDamageEffectCO();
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

    PatrolFields patrolFields();
    PatrolTemplate patrol_{*this, patrolFields(), values(), [this] { enemyAI(); }};
    static const PatrolValues& values();
};

} // namespace game
