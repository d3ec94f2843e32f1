/*
 * Moves a flying enemy between two scene points through three states: idle hovers and counts down,
 * fly patrols, and attack dashes at twice the patrol speed and hovers again at the end it reaches.
 * Both moving states share advance, which steps, turns at the ends and reports the turn. The
 * position helpers answer infinity when there is no hero, so the states need no check of their
 * own. Both damage entries meet in struck, whose lethal hit calls Die and so ends the state
 * changes.
 */
#include "game/enemies/jhin/JhinController.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"
#include "game/enemies/base/SwordOfStars.h"

namespace game {

ENGINE_REGISTER(JhinController)

namespace {
constexpr float kFlySpeed = 5;
constexpr float kDashSpeed = 10;
constexpr int kAttackSound = 16;
constexpr int kDyingSound = 19;
} // namespace

void JhinController::awake() {
    instanceJhin = self<JhinController>();
    findHero();
}

// A hero made after Jhin in the scene is found on the first frame instead.
void JhinController::findHero() {
    // A hero already known is kept, so the second call from start only searches if the first found
    // nothing.
    if (playerBrannok.alive()) return;
    if (Object* hero = gameObject().world().findWithTag("Brannok")) playerBrannok = hero->handle();
}

void JhinController::start() {
    findHero();
    currentState = jhinStates::idle;
    // The hover starts with a full count, so a hero between the points is not attacked before
    // attackLength has passed.
    attackCounter = attackLength;
    animJhin = gameObject().getComponent<engine::Animator>();
    // The ends of its stretch stay where the scene put them while it moves.
    for (auto* p : {&leftPoint, &rightPoint})
        if (p->alive()) (*p)->setParent(nullptr, true);
    movingRight = true;
    currentHealthJhin = static_cast<float>(maxHealthJhin);
    SwordOfStars::readLevels(swordofStars1, swordofStars2, swordofStars3);
}

// ---- where things are ----

float JhinController::x() const {
    // Reads the same object that advance moves, so the end tests there see the step just taken.
    return theJhin.alive() ? theJhin->position().x : gameObject().position().x;
}

// Without a hero every test reads it as far away to the right: Jhin patrols.
float JhinController::heroX() const {
    return playerBrannok.alive() ? playerBrannok->position().x : std::numeric_limits<float>::infinity();
}

bool JhinController::heroBetweenPoints() const {
    if (!leftPoint.alive() || !rightPoint.alive()) return false;
    const float h = heroX();
    // Both ends count as inside: with points at 2 and 10, a hero at 10 is between them and one at
    // 10.1 is not. Infinity fails as well.
    return leftPoint->position().x <= h && h <= rightPoint->position().x;
}

float JhinController::distanceToHero() const {
    // Infinity fails the nearness test in flyStep and passes the farness test in attackStep, so a
    // missing hero starts no dash and ends a running one.
    if (!EnemyReach::heroExists()) return std::numeric_limits<float>::infinity();
    const Vec2 from = enemyJhin.alive() ? enemyJhin->position() : gameObject().position();
    // Measured on both axes, so a hero far below counts as far away even when directly underneath.
    return (PlayerController::instance->gameObject().position() - from).length();
}

// ---- the state machine ----

void JhinController::update() {
    // Stops at zero or just below it, which is enough because struck only asks whether the counter
    // is above zero.
    if (invincibleCounterJhin > 0) invincibleCounterJhin -= engine::Time::deltaTime();
    if (currentHealthJhin <= 0) return;
    switch (currentState) {
    case jhinStates::idle:
        idleStep();
        break;
    case jhinStates::fly:
        flyStep();
        break;
    case jhinStates::attack:
        attackStep();
        break;
    }
}

// The left test waits for the hover to end; a hero beyond the right point sends it off at once.
void JhinController::idleStep() {
    animJhin.call(&engine::Animator::setTrigger, std::string_view("jhin_idle"));
    attackCounter -= engine::Time::deltaTime();
    const bool leftOf = leftPoint.alive() && heroX() < leftPoint->position().x;
    const bool rightOf = rightPoint.alive() && heroX() > rightPoint->position().x;
    // This choice and the next cannot both apply, since a hero between the points is beyond
    // neither. With points at 2 and 10 and the hover over, a hero at 1 means fly and one at 5
    // means attack; a hero at 11 means fly even during the hover.
    if ((attackCounter <= 0 && leftOf) || rightOf) currentState = jhinStates::fly;
    if (attackCounter <= 0 && heroBetweenPoints()) currentState = jhinStates::attack;
}

void JhinController::flyStep() {
    moveSpeedJhin = kFlySpeed;
    attackCounter = attackLength;
    advance(moveSpeedJhin, "jhin_fly");
    // Being near is not enough: a hero just outside the stretch cannot be reached by a dash that
    // turns at its end.
    if (distanceToHero() < distanceToAttackPlayer && heroBetweenPoints()) currentState = jhinStates::attack;
}

// A dash runs on to the point ahead and hovers there; a hero out of reach turns it into patrol, even on the
// frame the dash ends.
void JhinController::attackStep() {
    moveSpeedJhin = kDashSpeed;
    if (advance(moveSpeedJhin, "jhin_attack")) {
        currentState = jhinStates::idle;
        attackCounter = attackLength;
    }
    if (distanceToHero() > distanceToAttackPlayer) currentState = jhinStates::fly;
}

// Moves one step along x and returns true only on the update that turns. Only the end ahead is
// tested, because after a turn Jhin may still be beyond the point and would otherwise flip again.
// With the right point at 10, a dash from 9.95 in a 0.02 s frame steps 0.2 to 10.15 and turns; the
// next step goes left to 9.95.
bool JhinController::advance(float speed, const char* trigger) {
    Object& moved = theJhin.alive() ? *theJhin : gameObject();
    const float step = speed * engine::Time::deltaTime();
    const Vec2 p = moved.position();
    moved.setPosition({p.x + (movingRight ? step : -step), p.y});
    animJhin.call(&engine::Animator::setTrigger, std::string_view(trigger));
    if (movingRight && rightPoint.alive() && x() > rightPoint->position().x) {
        Flip();
        movingRight = false;
        return true;
    }
    if (!movingRight && leftPoint.alive() && x() < leftPoint->position().x) {
        Flip();
        movingRight = true;
        return true;
    }
    return false;
}

void JhinController::Flip() {
    m_FacingRight = !m_FacingRight;
    // Mirrors the controller's own object by the sign of x, leaving its size and height alone.
    Vec2 s = gameObject().localScale();
    s.x = -s.x;
    gameObject().setLocalScale(s);
}

// ---- contact, damage, death ----

void JhinController::onTriggerEnter2D(engine::Collider2D& other) {
    // Touching Jhin while it hovers or patrols does no harm. Die leaves currentState as it was, so
    // the dead flag is what disarms a Jhin killed in mid-dash.
    if (other.gameObject().tag == "Brannok" && !JhinDead && currentState == jhinStates::attack)
        EnemyReach::hurtHeroMelee(attackDamageJhin);
}

void JhinController::TakeDamage(int damage) {
    struck(damage, 3);
}

// The Sword of Stars hits harder on the screen only: Jhin is never stunned.
void JhinController::TakeDamageSwordofStars(int damage) {
    struck(damage, 5);
}

void JhinController::struck(int damage, float shake) {
    // Refused hits return before any effect, flash or shake. The health test also keeps Die, and
    // with it the kill count, from running twice.
    if (invincibleCounterJhin > 0 || currentHealthJhin <= 0) return;
    currentHealthJhin -= static_cast<float>(damage);
    gameObject().world().instantiate(takeHit, gameObject().position(), gameObject().rotation());
    KnockBack();
    EnemyReach::shakeScreen(shake, 0.2f);
    // Health 8 hit by 5 leaves 3 and starts the invincible time; health 3 hit by 5 gives -2 and
    // goes to Die instead.
    if (currentHealthJhin <= 0)
        Die();
    else
        invincibleCounterJhin = invincibleLengthJhin;
}

// Only the flash: Jhin is not pushed.
void JhinController::KnockBack() {
    startRoutine(knockbackEffectCo());
}

Routine JhinController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter");
}

// Silent: the death clip plays the dying sound.
void JhinController::Die() {
    JhinDead = true;
    animJhin.call(&engine::Animator::setTrigger, std::string_view("jhin_dead"));
    EnemyReach::countMobKill();
    startRoutine(waitToDie());
}

// Halts the body at once, then waits waitToDisable seconds before removing the enemy, which leaves
// time for the death trigger to show.
Routine JhinController::waitToDie() {
    theRBJhin.call(&engine::RigidBody2D::setVelocity, Vec2{0, 0});
    co_await engine::wait(waitToDisable);
    // Checked after the wait, since the object may have been removed in the meantime.
    if (enemyJhin.alive()) enemyJhin->world().destroy(*enemyJhin);
}

void JhinController::jhinAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}

void JhinController::jhinDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}

void JhinController::reflect(engine::Reflector<JhinController>& r) {
    using C = JhinController;
    r.field("currentState", &C::currentState)
        .field("theJhin", &C::theJhin)
        .field("theRBJhin", &C::theRBJhin)
        .field("enemyJhin", &C::enemyJhin)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("animJhin", &C::animJhin)
        .field("JhinDead", &C::JhinDead)
        .field("distanceToAttackPlayer", &C::distanceToAttackPlayer)
        .field("moveSpeedJhin", &C::moveSpeedJhin)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("movingRight", &C::movingRight)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("maxHealthJhin", &C::maxHealthJhin)
        .field("currentHealthJhin", &C::currentHealthJhin)
        .field("invincibleLengthJhin", &C::invincibleLengthJhin)
        .field("invincibleCounterJhin", &C::invincibleCounterJhin)
        .field("waitToDisable", &C::waitToDisable)
        .field("takeHit", &C::takeHit)
        .field("swordofStars1", &C::swordofStars1)
        .field("swordofStars2", &C::swordofStars2)
        .field("swordofStars3", &C::swordofStars3)
        .field("playerBrannok", &C::playerBrannok)
        .field("attackCounter", &C::attackCounter)
        .field("attackLength", &C::attackLength)
        .field("attackDamageJhin", &C::attackDamageJhin)
        .field("stunCheck", &C::stunCheck)
        .method("Flip", &C::Flip)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("jhinAttackSFX", &C::jhinAttackSFX)
        .method("jhinDyingSFX", &C::jhinDyingSFX);
}

} // namespace game
