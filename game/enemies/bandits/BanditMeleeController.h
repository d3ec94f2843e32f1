#pragma once
#include "game/enemies/base/EnemiesBase.h"
#include "game/enemies/base/PatrolTemplate.h"

namespace game {

// The bandit swordsman: the melee patroller of chapter 1.
class BanditMeleeController : public EnemiesBase {
    ENGINE_BEHAVIOUR(BanditMeleeController, EnemiesBase)
  public:
    static inline Handle<BanditMeleeController> instanceBanditMelee;

    float moveSpeedBanditMelee = 2;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    Handle<Object> rightEnd;
    Handle<Object> leftEnd;
    bool m_FacingRight = true;
    bool movingRight = false;
    bool checkPlayer = false;
    bool checkPlayerMovement = false;
    bool banditMeleeDead = false;
    Handle<engine::RigidBody2D> theRBBanditMelee;
    Handle<Object> playerBrannok;
    Handle<Object> enemyBanditMelee;
    Handle<engine::Animator> animBanditMelee;
    Handle<engine::Animator> animTakeDamageBrannok;
    float moveTime = 10;
    float waitTime = 0.5f;
    float moveCount = 0;
    float waitCount = 0;
    float enemy_Watch_Threshold = 5;
    float enemy_Attack_Threshold = 1.5f;
    int maxHealthBanditMelee = 10;
    int currentHealthBanditMelee = 0;
    float invincibleLengthBanditMelee = 0;
    float invincibleCounterBanditMelee = 0;
    bool stunCheck = false;
    float knockBackLengthBanditMelee = 0.15f;
    float knockBackForceBanditMelee = 0.7f;
    float knockBackCounterBanditMelee = 0;
    float waitToDisable = 3.4f;
    Handle<Object> attackPointBanditMelee;
    float attackRangeBanditMelee = 0.5f;
    LayerMask playerLayersBanditMelee;
    int attackDamageBanditMelee = 1;
    bool checkBanditMeleeAttack = false;
    Prefab takeHit;
    bool swordofStars1 = false;
    bool swordofStars2 = false;
    bool swordofStars3 = false;

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter2D(engine::Collision2D& c) override;

    void Die() override;
    void KnockBack() override;
    Routine waitToDie() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void Flip();
    void enemyAI();
    Routine swordOfStarsStunCO();
    // Animation events of the attack clip.
    void BanditMeleeAttack();
    void banditMeleeAttackSFX();

    static void reflect(engine::Reflector<BanditMeleeController>& r);

  private:
    PatrolFields patrolFields();
    PatrolTemplate patrol_{*this, patrolFields(), values(), [this] { enemyAI(); }};
    static const PatrolValues& values();
};

} // namespace game
