#pragma once
#include "game/enemies/base/EnemiesBase.h"
#include "game/enemies/base/PatrolTemplate.h"

// A pushing patroller for the tests, with the rock drake's numbers: no chapter-1 class uses the pushing form,
// and later chapters' classes are built on exactly these shared steps.
class PushingPatroller : public game::EnemiesBase {
    ENGINE_BEHAVIOUR(PushingPatroller, game::EnemiesBase)
  public:
    float moveSpeed = 2;
    engine::Handle<engine::Object> leftPoint, rightPoint, rightEnd, leftEnd;
    bool m_FacingRight = true, movingRight = false, checkPlayer = false, checkPlayerMovement = false,
         dead = false;
    engine::Handle<engine::RigidBody2D> body;
    engine::Handle<engine::Object> hero, root;
    engine::Handle<engine::Animator> anim, hitFlash;
    float moveTime = 10, waitTime = 0.5f, moveCount = 0, waitCount = 0;
    float watch = 10, attack = 4, negative = 3;
    int maxHealth = 15, health = 0;
    float invincibleLength = 0, invincibleCounter = 0;
    bool stunCheck = false;
    float knockBackLength = 0.1f, knockBackForce = 2, knockBackCounter = 0;
    float waitToDisable = 3.4f;
    bool attacking = false;
    engine::Prefab takeHit;
    bool sos1 = false, sos2 = false, sos3 = false;

    void awake() override { patrol_.created(); }
    void start() override { patrol_.firstFrame(); }
    void update() override { patrol_.frame(); }
    void enemyAI() { patrol_.pushingAi(); }
    void patrolStep() { patrol_.patrolStep(); }
    void Die() override { patrol_.die(); }
    void KnockBack() override { patrol_.knockBack(); }
    engine::Routine waitToDie() override { return patrol_.removal(); }
    void TakeDamage(int d) override { patrol_.takeDamage(d, false); }
    void TakeDamageSwordofStars(int d) override { patrol_.takeDamage(d, true); }

  private:
    static const game::PatrolValues& values();
    game::PatrolFields patrolFields() {
        return {moveSpeed,
                leftPoint,
                rightPoint,
                rightEnd,
                leftEnd,
                m_FacingRight,
                movingRight,
                checkPlayer,
                checkPlayerMovement,
                dead,
                body,
                hero,
                root,
                anim,
                hitFlash,
                moveTime,
                waitTime,
                moveCount,
                waitCount,
                watch,
                attack,
                &negative,
                maxHealth,
                health,
                invincibleLength,
                invincibleCounter,
                &stunCheck,
                knockBackLength,
                knockBackForce,
                knockBackCounter,
                &waitToDisable,
                attacking,
                takeHit,
                nullptr,
                {&sos1, &sos2, &sos3},
                nullptr};
    }
    game::PatrolTemplate patrol_{*this, patrolFields(), values(), [this] { enemyAI(); }};
};
