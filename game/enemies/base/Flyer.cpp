/*
 * Moves a flying enemy through its states and handles its hits and death. Each frame flight()
 * picks one state: falling when dead, hovering after a dive, diving when the hero is within reach,
 * or following the waypoints. attackTarget and attackCounter carry a dive from frame to frame, the
 * first as the locked spot and the second as the hover time left. Both damage entry points meet in
 * struck(), which starts the flash and stun routines and, at 0 health, Die. The derived class
 * supplies triggers, sounds and stun times through values().
 */
#include "game/enemies/base/Flyer.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/MoveTowards.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"
#include "game/enemies/base/SwordOfStars.h"

namespace game {

ENGINE_REGISTER(Flyer)

namespace {
// Distance at which a waypoint counts as reached; exact equality is not needed.
constexpr float kWaypointReach = 0.05f;
} // namespace

void Flyer::start() {
    // The waypoints stay where the scene put them while the flyer moves.
    for (auto& p : points)
        if (p.alive()) p->setParent(nullptr, true);
    anim = gameObject().getComponent<engine::Animator>();
    currentHealth = maxHealth;
    attackTarget = {0, 0};
    SwordOfStars::readLevels(swordofStars1, swordofStars2, swordofStars3);
}

// ---- flight ----

Vec2 Flyer::rootPosition() const {
    return root.alive() ? root->position() : gameObject().position();
}

void Flyer::moveRootTowards(Vec2 target, float step) {
    // Without a root the flyer's own object moves. rootPosition must choose the same object, or
    // the measured distance to a target would not shrink.
    Object& o = root.alive() ? *root : gameObject();
    o.setPosition(moveTowards(o.position(), target, step));
}

void Flyer::update() {
    flight();
    // Called outside flight(), whose early returns for dead and hovering would otherwise skip it.
    afterFrame();
}

void Flyer::flight() {
    const float dt = engine::Time::deltaTime();
    // The order of these tests is the priority of the states. The fall uses chaseSpeed: at 7, a
    // frame of 0.02 s drops the flyer by 0.14.
    if (dead) {
        Object& o = root.alive() ? *root : gameObject();
        o.setPosition(o.position() - Vec2{0, chaseSpeed * dt});
        return;
    }
    if (attackCounter > 0) {
        attackCounter -= dt; // hovering, whatever the hero does
        return;
    }
    if (!EnemyReach::heroExists()) {
        waypointStep();
        return;
    }
    const Vec2 hero = PlayerController::instance->gameObject().position();
    if ((hero - rootPosition()).length() > distanceToAttackPlayer)
        waypointStep();
    else
        diveStep(hero);
}

void Flyer::waypointStep() {
    anim.call(&engine::Animator::setTrigger, values().flyTrigger);
    // Dropping the target here makes the next dive aim afresh when the hero left reach in the
    // middle of one.
    attackTarget = {0, 0};
    // A short or broken list leaves the flyer where it is rather than reading past its end.
    if (currentPoint < 0 || currentPoint >= static_cast<int>(points.size()) || !points[currentPoint].alive())
        return;
    const Vec2 target = points[currentPoint]->position();
    moveRootTowards(target, moveSpeed * engine::Time::deltaTime());
    afterWaypointMove();
    // After the last point the first follows: with three points the index runs 0, 1, 2, 0.
    if ((target - rootPosition()).length() < kWaypointReach)
        currentPoint = currentPoint + 1 < static_cast<int>(points.size()) ? currentPoint + 1 : 0;
}

void Flyer::diveStep(Vec2 hero) {
    const Values& v = values();
    // The target is set on the first dive step and kept until the dive ends. With diveLevel, a
    // hero at (4, 1) and a flyer at height 5 give (4, 5).
    if (attackTarget.x == 0 && attackTarget.y == 0)
        attackTarget = v.diveLevel ? Vec2{hero.x, rootPosition().y} : hero;
    anim.call(&engine::Animator::setTrigger, v.diveTrigger);
    moveRootTowards(attackTarget, chaseSpeed * engine::Time::deltaTime());
    afterDiveMove();
    if ((attackTarget - rootPosition()).length() < v.diveReach) {
        attackCounter = waitingAfterAttack;
        attackTarget = {0, 0};
    }
}

// ---- contact ----

void Flyer::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag == "Brannok" && !dead) {
        EnemyReach::hurtHeroMelee(attackDamage);
        EnemyReach::playSound(values().contactSound);
    }
    touched(other);
}

void Flyer::onTriggerStay2D(engine::Collider2D& other) {
    // The hero's own guards space these hits; the trigger is off from the death on.
    if (values().stayDamage > 0 && other.gameObject().tag == "Brannok")
        EnemyReach::hurtHeroMelee(values().stayDamage);
}

// ---- damage, stun, death ----

void Flyer::TakeDamage(int damage) {
    struck(damage, false);
}

void Flyer::TakeDamageSwordofStars(int damage) {
    struck(damage, true);
}

// No knock-back and no invincibility after a hit: every blow lands.
void Flyer::struck(int damage, bool swordOfStars) {
    if (currentHealth <= 0 || dead) return;
    currentHealth -= damage;
    // Health is already lowered, so after a killing blow the stun routine finds 0 or less and just
    // turns the animator on.
    if (swordOfStars) startRoutine(swordOfStarsStunCO());
    const Object& at = takeHitPoint.alive() ? *takeHitPoint : gameObject();
    gameObject().world().instantiate(takeHit, at.position(), at.rotation());
    startRoutine(knockbackEffectCo());
    EnemyReach::shakeScreen(swordOfStars ? 5.0f : 3.0f, 0.2f);
    if (currentHealth <= 0) Die();
}

Routine Flyer::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter");
}

Routine Flyer::swordOfStarsStunCO() {
    const bool* levels[] = {&swordofStars1, &swordofStars2, &swordofStars3};
    const Values& v = values();
    // Takes the flags in turn; a set flag waits its own time, by default 1.5 seconds for the
    // second. A stun begun during another's wait finds stunCheck set and skips its levels. Health
    // is read again on each pass, because a hit during the wait may have killed the flyer.
    for (size_t n = 0; n < 3; ++n) {
        if (currentHealth <= 0) {
            anim.call(&engine::Animator::setEnabled, true);
            continue;
        }
        if (!*levels[n] || stunCheck) continue;
        theRBBase.call(&engine::RigidBody2D::setConstraints, true, true, true);
        anim.call(&engine::Animator::setEnabled, false);
        stunCheck = true;
        if (v.stunSetsSpeeds) chaseSpeed = moveSpeed = 0;
        co_await engine::wait(v.stunWaits[n]);
        theRBBase.call(&engine::RigidBody2D::setConstraints, false, false, true);
        anim.call(&engine::Animator::setEnabled, true);
        stunCheck = false;
        if (v.stunSetsSpeeds) {
            chaseSpeed = v.chaseSpeedAfterStun;
            moveSpeed = v.moveSpeedAfterStun;
        }
    }
}

void Flyer::Die() {
    dead = true;
    // With the collider off, the falling body stops hurting the hero while it waits for removal.
    col.call(&engine::Collider2D::setEnabled, false);
    if (!values().deathTrigger.empty()) anim.call(&engine::Animator::setTrigger, values().deathTrigger);
    EnemyReach::playSound(values().deathSound);
    countDeath();
    startRoutine(waitToDie());
}

void Flyer::countDeath() {
    EnemyReach::countMobKill();
}

Routine Flyer::waitToDie() {
    co_await engine::wait(waitToDisable);
    if (root.alive()) root->world().destroy(*root);
}

} // namespace game
