/*
 * Drives a patrolling enemy frame by frame: the supplied AI step chooses between chasing,
 * attacking and giving up, and patrol or waiting fills the frames it leaves free. The two sides
 * talk through checkPlayer, checkPlayerMovement and attacking: all three must be false for patrol
 * or waiting, and a patrol step raises checkPlayerMovement, which a chase requires. created()
 * finds the hero and firstFrame() fills the counters that frame() then runs on. Damage goes
 * through the owner's KnockBack, Die and waitToDie, and a running knock-back or death takes the
 * place of AI and patrol.
 */
#include "game/enemies/base/PatrolTemplate.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemiesBase.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

PatrolTemplate::PatrolTemplate(EnemiesBase& owner, PatrolFields fields, const PatrolValues& values,
                               std::function<void()> ai)
    : owner_(owner), fields_(fields), values_(values), ai_(std::move(ai)) {}

// Without a tagged object the handle is empty and heroBetweenEnds() answers false. Distances and
// facing read PlayerController instead.
void PatrolTemplate::created() {
    Object* hero = owner_.gameObject().world().findWithTag("Brannok");
    fields_.hero = hero ? hero->handle() : Handle<Object>();
}

void PatrolTemplate::firstFrame() {
    fields_.anim = owner_.gameObject().getComponent<engine::Animator>();
    // The turn points stay where the scene put them while the enemy walks; the chase ends are used in place.
    if (fields_.leftPoint.alive()) fields_.leftPoint->setParent(nullptr, true);
    if (fields_.rightPoint.alive()) fields_.rightPoint->setParent(nullptr, true);
    fields_.movingRight = true;
    fields_.checkPlayerMovement = false;
    fields_.attacking = false;
    fields_.moveCount = fields_.moveTime;
    fields_.health = fields_.maxHealth;
    // Each stored level clears the flag of the level below it.
    auto& sos = fields_.swordofStars;
    // A level without a stored key changes nothing. With the first two stored as true and the
    // third absent, the first flag ends false and the second true.
    for (size_t n = 0; n < sos.size(); ++n) {
        if (!sos[n] || !Saves::hasKey(SaveKeys::swordOfStars[n])) continue;
        *sos[n] = Saves::getBool(SaveKeys::swordOfStars[n]);
        if (n > 0 && sos[n - 1]) *sos[n - 1] = false;
    }
}

// ---- every frame ----

void PatrolTemplate::frame() {
    // ai() goes first because its reset clears the flags patrolOrWait() tests, so an enemy that
    // gives up a chase can patrol in the same frame.
    if (fields_.knockBackCounter <= 0 && !fields_.dead) {
        ai();
        patrolOrWait();
    } else {
        knockBackPush();
    }
    countDownInvincibility();
    hitFlashStep();
}

void PatrolTemplate::ai() {
    // Calling an empty std::function throws, so a template built without an AI step skips it.
    if (ai_) ai_();
}

void PatrolTemplate::patrolOrWait() {
    // Any raised flag suspends walking and waiting, counters included, until the AI step lowers
    // it.
    const bool free = !fields_.checkPlayer && !fields_.checkPlayerMovement && !fields_.attacking;
    if (fields_.moveCount > 0 && free)
        patrolStep();
    else if (fields_.waitCount > 0 && free)
        waitStep();
}

void PatrolTemplate::patrolStep() {
    auto& f = fields_;
    // Raised for the AI step, whose chase branches demand it. It also closes patrol until the AI
    // lowers it, which happens on the next frame if the hero is out of range.
    f.checkPlayerMovement = true;
    f.moveCount -= engine::Time::deltaTime();
    if (!values_.patrolTestsTurnPoints) {
        faceMovingDirection();
    } else if ((f.rightPoint.alive() && x() >= f.rightPoint->position().x) ||
               (f.leftPoint.alive() && x() <= f.leftPoint->position().x)) {
        if (values_.variant == PatrolVariant::Pushing) {
            f.moveSpeed = values_.outsideSpeed;
            f.waitCount = 0;
        }
        faceMovingDirection();
    }
    // With this option a speed left over from a chase doesn't last into the patrol.
    if (values_.patrolSetsSpeed) f.moveSpeed = inStoppedState() ? 0 : values_.patrolSpeed;
    setVelocityX(f.movingRight ? f.moveSpeed : -f.moveSpeed);
    trigger(values_.patrolTrigger);

    // The turn tests run in order, each seeing what the one before left.
    if (f.movingRight) {
        // This second AI call in the frame sees checkPlayerMovement already raised, so a walk to
        // the right can become a chase at once. A walk to the left waits for the next frame's
        // call.
        ai();
        const float right =
            f.rightPoint.alive() ? f.rightPoint->position().x : std::numeric_limits<float>::max();
        // With the point at 10, an enemy at 10.2 facing right is turned and movingRight goes
        // false, which rules out the next two tests.
        if (x() > right && f.facingRight) {
            face(false);
            f.movingRight = false;
        }
        if (x() > right && !f.facingRight && f.movingRight) {
            face(false);
            f.movingRight = false;
        }
        // Applies when facing disagrees with the walk, for example after an attack turned the
        // enemy left: the facing is corrected and the direction kept.
        if (x() < right && !f.facingRight && f.movingRight) {
            face(true);
            f.movingRight = true;
        }
    } else {
        // lowest() is the most negative float. min() is a tiny positive number and would act as a
        // turn point near zero.
        const float left =
            f.leftPoint.alive() ? f.leftPoint->position().x : std::numeric_limits<float>::lowest();
        if (x() < left && !f.facingRight) {
            face(true);
            f.movingRight = true;
        }
        if (x() < left && f.facingRight && !f.movingRight) {
            face(true);
            f.movingRight = true;
        }
        if (x() > left && f.facingRight && !f.movingRight) {
            face(false);
            f.movingRight = false;
        }
    }
    // A waitTime of 2 gives a pause between 1.5 and 4. The wait follows unless a reset refills
    // moveCount first.
    if (f.moveCount <= 0) f.waitCount = engine::Random::range(f.waitTime * 0.75f, f.waitTime * 2);
}

void PatrolTemplate::waitStep() {
    auto& f = fields_;
    f.waitCount -= engine::Time::deltaTime();
    setVelocityX(0);
    trigger(values_.waitTrigger);
    // With a waitTime of 2 and a moveTime of 8, the next walk gets between 2.5 and 6.
    if (f.waitCount <= 0) f.moveCount = engine::Random::range(f.waitTime * 1.25f, f.moveTime * 0.75f);
}

void PatrolTemplate::knockBackPush() {
    auto& f = fields_;
    // Health below zero gets no push, while exactly zero still does as long as there is force.
    if (f.health < 0 || f.knockBackForce <= 0) return;
    f.knockBackCounter -= engine::Time::deltaTime();
    setVelocityX(f.facingRight ? -f.knockBackForce : f.knockBackForce);
    if (!values_.knockBackTrigger.empty()) trigger(values_.knockBackTrigger);
}

void PatrolTemplate::countDownInvincibility() {
    if (fields_.invincibleCounter > 0) fields_.invincibleCounter -= engine::Time::deltaTime();
}

void PatrolTemplate::hitFlashStep() {
    if (values_.hitFlashState.empty()) return;
    // One of the two triggers goes out on every frame, not just when the state changes.
    const std::string& t = animInState(values_.hitFlashState) ? values_.hitFlashBegin : values_.hitFlashEnd;
    fields_.hitFlash.call(&engine::Animator::setTrigger, t);
}

// A coroutine keeps by-value parameters in its own frame, so begin stays valid even after the
// caller's string is gone.
Routine PatrolTemplate::hitFlashSequence(std::string begin, float seconds) {
    fields_.hitFlash.call(&engine::Animator::setTrigger, begin);
    co_await engine::wait(seconds);
    fields_.hitFlash.call(&engine::Animator::setTrigger, values_.hitFlashEnd);
}

// ---- the AI step ----

PatrolTemplate::Target PatrolTemplate::toHero() const {
    // Infinity fails the closer-than tests, so without a hero the AI forms end in a reset.
    if (!EnemyReach::heroExists()) return {std::numeric_limits<float>::infinity(), {0, 0}};
    const Vec2 v = PlayerController::instance->gameObject().position() - owner_.gameObject().position();
    const float d = v.length();
    return {d, d > 0 ? v / d : Vec2{0, 0}};
}

void PatrolTemplate::chaseMove(float chaseSpeed, const std::string& trigger_) {
    auto& f = fields_;
    // The direction has length 1, so height costs speed: with the hero 3 across and 4 up, dir.x is
    // 0.6 and a moveSpeed of 5 gives 3. The new speed is stored afterwards and counts from the
    // next chase frame.
    setVelocityX(toHero().dir.x * f.moveSpeed);
    f.moveSpeed = chaseSpeed;
    trigger(trigger_);
    f.checkPlayer = true;
}

void PatrolTemplate::chaseFacing() {
    auto& f = fields_;
    // checkPlayer must already be set, so chaseMove() runs before this. A turn also replaces the
    // attack threshold, which shifts the border between chase and attack.
    if (x() > heroX() && f.facingRight && f.checkPlayer && !f.attacking) {
        face(false);
        f.attacking = false;
        f.attackThreshold = values_.turnThreshold;
    }
    if (x() < heroX() && !f.facingRight && f.checkPlayer && !f.attacking) {
        face(true);
        f.attacking = false;
        f.attackThreshold = values_.turnThreshold;
    }
}

// Unlike chaseFacing(), this ignores attacking, which the ranged form raises just before the call.
void PatrolTemplate::attackFacing() {
    auto& f = fields_;
    if (x() > heroX() && f.facingRight) {
        face(false);
        f.attackThreshold = values_.turnThreshold;
    }
    if (x() < heroX() && !f.facingRight) {
        face(true);
        f.attackThreshold = values_.turnThreshold;
    }
}

void PatrolTemplate::chaseEndStops() {
    auto& f = fields_;
    // Clearing both flags lets patrol resume in the same frame and keeps the second test below
    // from stopping again.
    const auto stop = [&] {
        setVelocity({0, 0});
        f.attackThreshold = values_.turnThreshold;
        f.checkPlayer = false;
        f.checkPlayerMovement = false;
    };
    if (f.rightEnd.alive() && x() > f.rightEnd->position().x && f.checkPlayer && f.checkPlayerMovement)
        stop();
    if (f.leftEnd.alive() && x() < f.leftEnd->position().x && f.checkPlayer && f.checkPlayerMovement) stop();
}

void PatrolTemplate::turnPointStops() {
    auto& f = fields_;
    const auto stop = [&] {
        setVelocity({0, 0});
        f.attackThreshold = values_.turnThreshold;
        f.checkPlayer = false;
        f.checkPlayerMovement = false;
    };
    // After a ranged attack the attacking flag is still set, so patrol stays blocked here until
    // resetPhase().
    if (f.rightPoint.alive() && x() > f.rightPoint->position().x && f.checkPlayer && f.checkPlayerMovement)
        stop();
    if (f.leftPoint.alive() && x() < f.leftPoint->position().x && f.checkPlayer && f.checkPlayerMovement)
        stop();
}

// With refill, resets that come every frame keep the walk from running down to a wait.
void PatrolTemplate::resetPhase(float speed, bool refill, bool turn) {
    auto& f = fields_;
    f.moveSpeed = speed;
    f.checkPlayer = false;
    f.checkPlayerMovement = false;
    f.attacking = false;
    if (refill) f.moveCount = f.moveTime;
    if (turn) faceMovingDirection();
}

void PatrolTemplate::meleeAi() {
    auto& f = fields_;
    const float d = toHero().distance;
    const bool between = !values_.chaseEndsGate || heroBetweenEnds();
    // Both bounds are strict. With thresholds 2 and 8, a distance of 5 chases, 1 attacks, and
    // exactly 2 or anything from 8 up resets. The attack doesn't need checkPlayerMovement, so it
    // can also interrupt a wait.
    if (f.attackThreshold < d && d < f.watchThreshold && f.checkPlayerMovement && !f.attacking && !f.dead &&
        between) {
        const bool creeping = f.creep && *f.creep && !values_.creepTrigger.empty();
        chaseMove(values_.chaseSpeed, creeping ? values_.creepTrigger : values_.chaseTrigger);
        f.waitCount = 0;
        if (inStoppedState()) f.moveSpeed = 0; // the chase halts from the next frame while the attack plays
        chaseFacing();
    } else if (d < f.attackThreshold && !f.dead && between) {
        if (f.creep) *f.creep = false;
        trigger(values_.attackTrigger);
        f.waitCount = 0;
        attackFacing();
    } else {
        resetPhase(values_.resetSpeed, values_.resetRefills, true);
        return;
    }
    chaseEndStops();
}

void PatrolTemplate::rangedAi() {
    auto& f = fields_;
    const float d = toHero().distance;
    const bool heroLives = EnemyReach::heroAlive();
    if (f.attackThreshold < d && d < f.watchThreshold && f.checkPlayerMovement && !f.attacking && !f.dead &&
        heroLives) {
        chaseMove(values_.chaseSpeed, values_.chaseTrigger);
        chaseFacing();
        turnPointStops();
    } else if (d >= f.attackThreshold || f.dead || !heroLives) {
        resetPhase(values_.resetSpeed, values_.resetRefills, true);
    } else {
        // Blocks a new chase as well as patrol, so a hero who steps back out of range causes a
        // reset before the chase can start again.
        f.attacking = true;
        trigger(values_.attackTrigger);
        attackFacing();
        turnPointStops();
    }
}

void PatrolTemplate::pushingAi() {
    auto& f = fields_;
    const float d = toHero().distance;
    // Without this threshold the limit is 0, and as a distance is never negative the push phase
    // can't be reached.
    const float negative = f.negativeThreshold ? *f.negativeThreshold : 0;
    const bool open = f.checkPlayerMovement && !f.attacking && !f.dead && heroBetweenEnds();
    // With limits 1, 3 and 8, a distance of 5 chases, 2 attacks and 0.5 pushes.
    if (d > negative && open) {
        if (f.attackThreshold < d && d < f.watchThreshold) {
            chaseMove(values_.chaseSpeed, values_.chaseTrigger);
            f.waitCount = 0;
            if (inStoppedState()) f.moveSpeed = 0;
            chaseFacing();
        } else if (d < f.attackThreshold) {
            trigger(values_.attackTrigger);
            f.waitCount = 0;
            attackFacing();
        } else {
            resetPhase(values_.innerSpeed, values_.innerResetRefills, false);
            return;
        }
        chaseEndStops();
    } else if (d < negative && open) {
        f.waitCount = 0;
        f.checkPlayer = true;
        const float vx = f.body.alive() ? f.body->velocity().x : 0;
        // Scaled by frame time, an increment of 20 over 0.02 seconds adds 0.4 to the body's
        // current velocity, so speed builds up while the phase lasts.
        const float push = values_.pushIncrement * engine::Time::deltaTime();
        setVelocityX(vx + (f.facingRight ? push : -push));
        if (!values_.pushTrigger.empty()) trigger(values_.pushTrigger);
    } else {
        resetPhase(values_.resetSpeed, values_.resetRefills, true);
    }
}

bool PatrolTemplate::inStoppedState() const {
    for (const auto& s : values_.stoppedStates)
        if (animInState(s)) return true;
    return false;
}

// ---- damage, stun, knock-back, death ----

void PatrolTemplate::takeDamage(int damage, bool swordOfStars) {
    auto& f = fields_;
    // The health test keeps further blows on a dying enemy from calling Die() again.
    if (f.invincibleCounter > 0 || f.health <= 0) return;
    // Health drops before the stun starts, so the stun of a fatal blow sees it and doesn't freeze
    // the enemy.
    f.health -= damage;
    if (swordOfStars && f.stunCheck) owner_.startRoutine(swordOfStarsStun());
    const Object& at = f.takeHitPoint && f.takeHitPoint->alive() ? **f.takeHitPoint : owner_.gameObject();
    owner_.gameObject().world().instantiate(f.takeHit, at.position(), at.rotation());
    owner_.KnockBack();
    if (f.creep) *f.creep = false;
    EnemyReach::shakeScreen(swordOfStars ? 5.0f : 3.0f, 0.2f);
    if (f.health <= 0)
        owner_.Die();
    else
        f.invincibleCounter = f.invincibleLength;
}

void PatrolTemplate::knockBack() {
    // The blow starts with a vertical velocity; knockBackPush() adds the sideways part while this
    // counter runs.
    fields_.knockBackCounter = fields_.knockBackLength;
    setVelocity({0, fields_.knockBackForce});
}

void PatrolTemplate::die() {
    fields_.dead = true;
    if (values_.deathSound >= 0) EnemyReach::playSound(values_.deathSound);
    trigger(values_.deathTrigger);
    EnemyReach::countMobKill();
    // waitToDie() is called on the owner, so a member can replace the removal sequence.
    owner_.startRoutine(owner_.waitToDie());
}

Routine PatrolTemplate::swordOfStarsStun() {
    auto& f = fields_;
    for (size_t n = 0; n < f.swordofStars.size(); ++n) {
        // A fatal blow can land while an earlier stun has the animator off, so it is switched on
        // again here.
        if (f.health <= 0) {
            f.anim.call(&engine::Animator::setEnabled, true);
            continue;
        }
        // stunCheck also serves as a lock: while one routine waits, a second one skips the levels.
        if (!f.swordofStars[n] || !*f.swordofStars[n] || !f.stunCheck || *f.stunCheck) continue;
        owner_.theRBBase.call(&engine::RigidBody2D::setConstraints, true, true, true);
        f.anim.call(&engine::Animator::setEnabled, false);
        *f.stunCheck = true;
        co_await engine::wait(values_.stunWaits[n]);
        owner_.theRBBase.call(&engine::RigidBody2D::setConstraints, false, false, true);
        f.anim.call(&engine::Animator::setEnabled, true);
        *f.stunCheck = false;
    }
}

Routine PatrolTemplate::removal() {
    auto& f = fields_;
    // With no force left, knockBackPush() returns early and can't move the body again during the
    // wait.
    f.knockBackForce = 0;
    setVelocity({0, 0});
    co_await engine::wait(f.waitToDisable ? *f.waitToDisable : 0);
    // The root may be gone by the end of the wait, so its handle is tested only now.
    if (f.root.alive()) owner_.gameObject().world().destroy(*f.root);
}

// ---- facing and small reads ----

void PatrolTemplate::flip() {
    // The flag and the mirrored scale change together; face() relies on the flag to know whether a
    // flip is needed.
    fields_.facingRight = !fields_.facingRight;
    Object& o = owner_.gameObject();
    const Vec2 s = o.localScale();
    o.setLocalScale({-s.x, s.y});
}

void PatrolTemplate::face(bool right) {
    if (fields_.facingRight != right) flip();
}

float PatrolTemplate::x() const {
    return owner_.gameObject().position().x;
}

float PatrolTemplate::heroX() const {
    // Without a hero this is the enemy's own position, so neither facing comparison holds and it
    // doesn't turn.
    return EnemyReach::heroExists() ? PlayerController::instance->gameObject().position().x : x();
}

bool PatrolTemplate::heroBetweenEnds() const {
    const auto& f = fields_;
    // A missing end counts as outside, so members gated by the chase ends neither chase nor attack
    // without both.
    if (!f.hero.alive() || !f.leftEnd.alive() || !f.rightEnd.alive()) return false;
    const float hx = f.hero->position().x;
    return f.leftEnd->position().x < hx && hx < f.rightEnd->position().x;
}

void PatrolTemplate::setVelocityX(float vx) {
    fields_.body.call(&engine::RigidBody2D::setVelocityX, vx);
}

void PatrolTemplate::setVelocity(Vec2 v) {
    fields_.body.call(&engine::RigidBody2D::setVelocity, v);
}

bool PatrolTemplate::animInState(const std::string& state) const {
    return fields_.anim.alive() && fields_.anim->isInState(state);
}

void PatrolTemplate::trigger(const std::string& name) {
    fields_.anim.call(&engine::Animator::setTrigger, name);
}

} // namespace game
