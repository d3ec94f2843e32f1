#pragma once
#include <array>
#include <utility>

#include "game/enemies/base/EnemiesBase.h"

namespace game {

enum class jhinStates { idle = 0, fly = 1, attack = 2 };
inline std::array<std::pair<const char*, jhinStates>, 3> enumNames(jhinStates) {
    return {{{"idle", jhinStates::idle}, {"fly", jhinStates::fly}, {"attack", jhinStates::attack}}};
}

// Jhin guards a stretch of air between two points: it hovers, patrols the stretch, and dashes at double
// speed from point to point while the hero is within reach and between the points. Only a dash hurts on
// touch. It moves by its transform, is never stunned, and its death counts as a mob killed.
class JhinController : public EnemiesBase {
    ENGINE_BEHAVIOUR(JhinController, EnemiesBase)
  public:
    jhinStates currentState = jhinStates::idle;
    static inline Published<JhinController> instanceJhin;
    Handle<Object> theJhin;
    Handle<engine::RigidBody2D> theRBJhin;
    Handle<Object> enemyJhin;
    Handle<engine::Animator> animTakeDamageBrannok;
    Handle<engine::Animator> animJhin;
    bool JhinDead = false;
    float distanceToAttackPlayer = 0;
    float moveSpeedJhin = 0;
    Handle<Object> leftPoint, rightPoint;
    bool movingRight = true;
    bool m_FacingRight = true;
    int maxHealthJhin = 55;
    float currentHealthJhin = 0;
    float invincibleLengthJhin = 0;
    float invincibleCounterJhin = 0;
    float waitToDisable = 3.4f;
    Prefab takeHit;
    bool swordofStars1 = false, swordofStars2 = false, swordofStars3 = false;
    Handle<Object> playerBrannok;
    float attackCounter = 0;
    float attackLength = 2;
    int attackDamageJhin = 5;
    bool stunCheck = false;

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    void Die() override;
    void KnockBack() override;
    Routine waitToDie() override;
    void TakeDamage(int damage) override;
    void TakeDamageSwordofStars(int damage) override;

    void Flip();
    Routine knockbackEffectCo();
    // Animation events.
    void jhinAttackSFX();
    void jhinDyingSFX();

    static void reflect(engine::Reflector<JhinController>& r);

  private:
    void findHero();
    void idleStep();
    void flyStep();
    void attackStep();
    // Moves along x at `speed` toward the point ahead; true when it has passed that point (and turned).
    bool advance(float speed, const char* trigger);
    float x() const;
    float heroX() const;
    bool heroBetweenPoints() const;
    float distanceToHero() const;
    void struck(int damage, float shake);
};

} // namespace game
