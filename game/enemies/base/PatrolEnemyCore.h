#pragma once
#include <array>
#include <functional>
#include <string>

#include "game/enemies/base/EnemiesBase.h"
#include "game/enemies/base/PatrolValues.h"

namespace game {

// The state and steps of the patrolling-enemy template, shared by every member through PatrolEnemy<Self>.
// Fields carry one plain name here; reflection gives them each member's specified names.
class PatrolEnemyCore : public EnemiesBase {
  public:
    explicit PatrolEnemyCore(const PatrolValues& values);

    float moveSpeed = 0;
    Handle<Object> leftPoint;
    Handle<Object> rightPoint;
    Handle<Object> rightEnd;
    Handle<Object> leftEnd;
    bool m_FacingRight = true;
    bool movingRight = false;
    bool checkPlayer = false;
    bool checkPlayerMovement = false;
    bool dead = false;
    Handle<engine::RigidBody2D> theRB;
    Handle<Object> playerBrannok;
    Handle<Object> enemy; // the root object, destroyed after death
    Handle<engine::Animator> anim;
    Handle<engine::Animator> animTakeDamageBrannok;
    float moveTime = 0;
    float waitTime = 0;
    float moveCount = 0;
    float waitCount = 0;
    float enemy_Watch_Threshold = 0;
    float enemy_Attack_Threshold = 0;
    float enemy_Negative_Threshold = 0;
    int maxHealth = 0;
    int currentHealth = 0;
    float invincibleLength = 0;
    float invincibleCounter = 0;
    bool stunCheck = false;
    float knockBackLength = 0;
    float knockBackForce = 0;
    float knockBackCounter = 0;
    float waitToDisable = 0;
    bool checkAttack = false; // the attacking flag; only ranged members set it
    Prefab takeHit;
    Handle<Object> takeHitPoint;
    bool swordofStars1 = false;
    bool swordofStars2 = false;
    bool swordofStars3 = false;

    // Creation finds the hero; the first frame sets up; every frame: AI, then patrol or wait, or the
    // knock-back push; invincibility; the per-frame hit flash.
    void awake() override;
    void start() override;
    void update() override;
    // The collision-ignoring rules, then contact damage on entry; contact damage per physics step.
    void onCollisionEnter2D(engine::Collision2D& c) override;
    void onCollisionStay2D(engine::Collision2D& c) override;

    void Die() override;
    void KnockBack() override;
    Routine waitToDie() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    // The AI step of the member's form; a member with its own replaces it.
    virtual void enemyAI();
    void Flip();
    Routine swordOfStarsStunCO();

    // Shared steps, for members that compose their own.
    void patrolOrWait();
    void patrolStep();
    void waitStep();
    void knockBackPush();
    void countDownInvincibility();
    void hitFlashStep();
    Routine hitFlashSequence();
    // The hero without post-hit invincibility for `seconds`, then back to its usual second.
    Routine heroInvincibilityGap(float seconds);
    // A blow that, when it finds the hero, first starts `gap` (a sequence that takes the hero's post-hit
    // invincibility away for a while), so that this blow and the ones after it all land.
    void openingBlow(const Handle<Object>& point, float radius, LayerMask layers, int damage,
                     const std::function<Routine()>& gap);
    void meleeAi();
    void rangedAi();
    void pushingAi();
    void chaseMove(float chaseSpeed, const char* trigger); // velocity from the old speed, then the new one
    void chaseFacing();
    void attackFacing();
    void chasePhase();  // melee and pushing forms, with the chase-end stops
    void attackPhase(); // the same
    // `afterAttack`: write the attack phase's turn threshold.
    void chaseEndStops(bool afterAttack = false);
    void turnPointStops(bool afterAttack = false);
    void resetPhase(float speed, bool refill, bool turn);
    bool inStoppedState(const std::array<const char*, 2>& states) const;

    void face(bool right);
    void faceMovingDirection() { face(movingRight); }
    float heroDistance() const { return toHero().distance; }
    float x() const;
    float heroX() const;          // the hero's controller, for distances and facing
    bool heroBetweenEnds() const; // the tagged hero object strictly between the chase ends
    void setVelocityX(float vx);
    void setVelocity(Vec2 v);
    bool animInState(const char* state) const;
    void trigger(const char* name);
    // The names the template will send and ask its animators, checked on the first frame, so that a
    // misspelt one in a member's values is reported then rather than when play first reaches it.
    void expectAnimatorNames() const;

    const PatrolValues& values() const { return values_; }

  protected:
    // Deviations a member may give.
    virtual const char* chaseTrigger() const { return values_.triggers.chase; }
    virtual void attackPhaseAction() {}
    // The push phase adds speed only while this holds.
    virtual bool pushAllowed() const { return true; }

  private:
    struct Target {
        float distance;
        Vec2 dir;
    };
    Target toHero() const;
    std::array<bool*, 3> swordofStars() { return {&swordofStars1, &swordofStars2, &swordofStars3}; }
    void takeDamage(int damage, bool swordOfStars);
    void contactDamage(const engine::Collision2D& c);

    const PatrolValues& values_;
};

} // namespace game
