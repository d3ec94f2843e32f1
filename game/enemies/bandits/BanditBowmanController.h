#pragma once
#include "game/enemies/base/EnemiesBase.h"
#include "game/enemies/base/PatrolTemplate.h"

namespace game {

// The bandit bowman: the ranged patroller of chapter 1. Every arrow reads its damage from the bowman
// published last.
class BanditBowmanController : public EnemiesBase {
    ENGINE_BEHAVIOUR(BanditBowmanController, EnemiesBase)
  public:
    static inline Handle<BanditBowmanController> instance;

    float moveSpeedBanditBowman = 0;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    Handle<Object> rightEnd;
    Handle<Object> leftEnd;
    bool m_FacingRight = true;
    bool movingRight = false;
    bool checkPlayer = false;
    bool checkPlayerMovement = false;
    bool banditBowmanDead = false;
    Handle<engine::RigidBody2D> theRBBanditBowman;
    Handle<Object> playerBrannok;
    Handle<Object> enemyBanditBowman;
    Handle<engine::Animator> animBanditBowman;
    Handle<engine::Animator> animTakeDamageBrannok;
    float moveTime = 10;
    float waitTime = 0.5f;
    float moveCount = 0;
    float waitCount = 0;
    float enemy_Watch_Threshold = 20;
    float enemy_Attack_Threshold = 17;
    int maxHealthBanditBowman = 5;
    int currentHealthBanditBowman = 0;
    float invincibleLengthBanditBowman = 0;
    float invincibleCounterBanditBowman = 0;
    bool stunCheck = false;
    float knockBackLengthBanditBowman = 0.1f;
    float knockBackForceBanditBowman = 1;
    float knockBackCounterBanditBowman = 0;
    float waitToDisable = 3.4f;
    bool checkBanditBowmanAttack = false;
    Handle<Object> bowGun;
    Prefab arrow;
    int attackDamageBanditBowman = 0;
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
    // Animation event of the attack clip.
    void ShootArrow();

    static void reflect(engine::Reflector<BanditBowmanController>& r);

  private:
    PatrolFields patrolFields();
    PatrolTemplate patrol_{*this, patrolFields(), values(), [this] { enemyAI(); }};
    static const PatrolValues& values();
};

} // namespace game
