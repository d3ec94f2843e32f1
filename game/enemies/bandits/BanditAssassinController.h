#pragma once
#include "game/enemies/base/EnemiesBase.h"
#include "game/enemies/base/PatrolTemplate.h"

namespace game {

// The hidden bandit assassin: a melee patroller that waits inactive until the hero's activation zone wakes
// it, creeps toward the hero and strikes with two blows, the right one leaving the hero without post-hit
// invincibility for a while.
class BanditAssassinController : public EnemiesBase {
    ENGINE_BEHAVIOUR(BanditAssassinController, EnemiesBase)
  public:
    static inline Handle<BanditAssassinController> instanceBanditAssassin;

    float moveSpeedBanditAssassin = 2;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    Handle<Object> leftEnd;
    Handle<Object> rightEnd;
    bool m_FacingRight = true;
    bool movingRight = false;
    bool checkPlayer = false;
    bool checkPlayerMovement = false;
    bool banditAssassinDead = false;
    Handle<engine::RigidBody2D> theRBBanditAssassin;
    Handle<Object> playerBrannok;
    Handle<Object> enemyBanditAssassin;
    Handle<engine::Animator> animBanditAssassin;
    Handle<engine::Animator> animTakeDamageBrannok;
    float moveTime = 10;
    float waitTime = 0.5f;
    float moveCount = 0;
    float waitCount = 0;
    float enemy_Watch_Threshold = 6;
    float enemy_Attack_Threshold = 1.2f;
    int maxHealthBanditAssassin = 10;
    int currentHealthBanditAssassin = 0;
    float invincibleLengthBanditAssassin = 0;
    float invincibleCounterBanditAssassin = 0;
    float knockBackLengthBanditAssassin = 0.35f;
    float knockBackForceBanditAssassin = 1;
    float knockBackCounterBanditAssassin = 0;
    bool stunCheck = false;
    float waitToDisable = 3.4f;
    float waitToEnablePlayerInvincibility = 1;
    Handle<Object> attackPointLeftBanditAssassin;
    Handle<Object> attackPointRightBanditAssassin;
    float attackRangeBanditAssassin = 0.3f;
    LayerMask playerLayersBanditAssassin;
    int attackDamageBanditAssassin = 2;
    bool checkBanditMeleeAttackBanditAssassin = false;
    bool banditAssassinWakeUp = false;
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
    Routine disablePlayerInvincibility();
    // Animation events of the attack clip.
    void BanditAssassinAttackLeft();
    void BanditAssassinAttackRight();
    void banditAssassinAttackSwingSFX();
    void banditAssassinAttackSlideSFX();

    static void reflect(engine::Reflector<BanditAssassinController>& r);

  private:
    PatrolFields patrolFields();
    PatrolTemplate patrol_{*this, patrolFields(), values(), [this] { enemyAI(); }};
    static const PatrolValues& values();
};

} // namespace game
