/*
 * Runs a walking enemy from a table of values: it patrols between two turn points, chases and
 * attacks the hero, takes hits and dies. Each frame the AI step chooses between chase, attack,
 * push and reset, and the enemy then patrols or waits if that step left it free. The flags
 * checkPlayer, checkPlayerMovement and checkAttack carry the choice from step to step, and
 * enemy_Attack_Threshold can change when the enemy turns. A knock-back or death suspends both
 * steps. Damage enters through takeDamage, which leads to the stun, the knock-back and the death.
 */
#include "game/enemies/base/PatrolEnemyCore.h"

#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"

namespace game {

namespace {
constexpr float kHeroInvincibleLength = 1;
} // namespace

PatrolEnemyCore::PatrolEnemyCore(const PatrolValues& v) : values_(v) {
    moveSpeed = v.moveSpeed;
    moveTime = v.times.move;
    waitTime = v.times.wait;
    enemy_Watch_Threshold = v.thresholds.watch;
    enemy_Attack_Threshold = v.thresholds.attack;
    enemy_Negative_Threshold = v.thresholds.negative;
    maxHealth = v.health;
    invincibleLength = v.invincibleLength;
    knockBackLength = v.knockBack.length;
    knockBackForce = v.knockBack.force;
    waitToDisable = v.waitToDisable;
}

void PatrolEnemyCore::awake() {
    Object* hero = gameObject().world().findWithTag("Brannok");
    // With no hero in the scene the handle is empty, and heroBetweenEnds then answers false.
    playerBrannok = hero ? hero->handle() : Handle<Object>();
}

void PatrolEnemyCore::start() {
    if (values_.fetchAnimator) anim = gameObject().getComponent<engine::Animator>();
    // The turn points stay where the scene put them while the enemy walks; the chase ends are used in place.
    if (leftPoint.alive()) leftPoint->setParent(nullptr, true);
    if (rightPoint.alive()) rightPoint->setParent(nullptr, true);
    movingRight = true;
    checkPlayerMovement = false;
    checkAttack = false;
    moveCount = moveTime;
    currentHealth = maxHealth;
    expectAnimatorNames();
    if (!values_.stuns()) return;
    // Each stored level clears the flag of the level below it.
    auto sos = swordofStars();
    for (size_t n = 0; n < sos.size(); ++n) {
        // A level with no stored key keeps the flag it had. With the first two levels both stored
        // as true, the flags end as false and true, so the higher one counts.
        if (!Saves::hasKey(SaveKeys::swordOfStars[n])) continue;
        *sos[n] = Saves::getBool(SaveKeys::swordOfStars[n]);
        if (n > 0) *sos[n - 1] = false;
    }
}

// ---- every frame ----

void PatrolEnemyCore::update() {
    // The AI goes before the patrol because it sets or clears the flags that patrolOrWait tests.
    if (knockBackCounter <= 0 && !dead) {
        enemyAI();
        patrolOrWait();
    } else {
        knockBackPush();
    }
    countDownInvincibility();
    hitFlashStep();
}

void PatrolEnemyCore::enemyAI() {
    switch (values_.variant) {
    case PatrolVariant::Melee:
        meleeAi();
        break;
    case PatrolVariant::Ranged:
        rangedAi();
        break;
    case PatrolVariant::Pushing:
        pushingAi();
        break;
    }
}

void PatrolEnemyCore::patrolOrWait() {
    // A flag left set by the AI keeps patrol and waiting from overwriting the chase velocity.
    // Walking comes first; the wait gets its turn when moveCount has run out.
    const bool free = !checkPlayer && !checkPlayerMovement && !checkAttack;
    if (moveCount > 0 && free)
        patrolStep();
    else if (waitCount > 0 && free)
        waitStep();
}

void PatrolEnemyCore::patrolStep() {
    // Opens the way to a chase: the AI asks for this flag and resetPhase clears it. A waiting
    // enemy therefore does not begin a chase, though the melee and ranged forms can still attack
    // at close range.
    checkPlayerMovement = true;
    moveCount -= engine::Time::deltaTime();
    const bool beyond = (rightPoint.alive() && x() >= rightPoint->position().x) ||
                        (leftPoint.alive() && x() <= leftPoint->position().x);
    if (beyond) {
        // Constant mode replaces this speed again below; the other modes keep it, unless a stopped
        // state sets 0.
        if (values_.speeds.outside > 0) moveSpeed = values_.speeds.outside;
        if (values_.variant == PatrolVariant::Pushing) waitCount = 0;
    }
    const PatrolFacing facing = values_.patrolFacing;
    if (facing == PatrolFacing::EveryStep || (facing == PatrolFacing::BeyondTurnPoints && beyond))
        faceMovingDirection();
    const bool stopped = inStoppedState(values_.stops.patrol);
    switch (values_.patrolSpeed) {
    case PatrolSpeedMode::Constant:
        moveSpeed = stopped ? 0 : values_.speeds.patrol;
        break;
    case PatrolSpeedMode::Stored:
        break;
    case PatrolSpeedMode::ZeroWhileStopped:
        if (stopped) moveSpeed = 0;
        break;
    }
    setVelocityX(movingRight ? moveSpeed : -moveSpeed);
    trigger(values_.triggers.patrol);

    // The turn tests run in order, each seeing what the one before left.
    if (movingRight) {
        // A second AI step in the same frame, now with checkPlayerMovement set, so a hero in watch
        // range can be chased at once. It may replace the velocity just set.
        enemyAI();
        // Without a right point the limit is the largest float, so the enemy does not turn back on
        // this side.
        const float right = rightPoint.alive() ? rightPoint->position().x : std::numeric_limits<float>::max();
        // Past the point it turns and walks left; if it already faces left, only the direction
        // changes; short of the point but facing left, it faces right again. With the point at 10
        // and x() at 10.2, the first test clears movingRight and the other two fail.
        if (x() > right && m_FacingRight) {
            face(false);
            movingRight = false;
        }
        if (x() > right && !m_FacingRight && movingRight) {
            face(false);
            movingRight = false;
        }
        if (x() < right && !m_FacingRight && movingRight) {
            face(true);
            movingRight = true;
        }
    } else {
        const float left = leftPoint.alive() ? leftPoint->position().x : std::numeric_limits<float>::lowest();
        if (x() < left && !m_FacingRight) {
            face(true);
            movingRight = true;
        }
        if (x() < left && m_FacingRight && !movingRight) {
            face(true);
            movingRight = true;
        }
        if (x() > left && m_FacingRight && !movingRight) {
            face(false);
            movingRight = false;
        }
    }
    // The patrol time is used up: a waitTime of 2 draws a pause from 1.5 to 4 seconds.
    if (moveCount <= 0) waitCount = engine::Random::range(waitTime * 0.75f, waitTime * 2);
}

void PatrolEnemyCore::waitStep() {
    waitCount -= engine::Time::deltaTime();
    setVelocityX(0);
    trigger(values_.triggers.wait);
    // The lower bound comes from waitTime and the upper from moveTime: with 2 and 4 the next walk
    // lasts 2.5 to 3 seconds.
    if (waitCount <= 0) moveCount = engine::Random::range(waitTime * 1.25f, moveTime * 0.75f);
}

void PatrolEnemyCore::knockBackPush() {
    // waitToDie sets the force to 0, so this return also keeps a dead enemy from being pushed on
    // while it waits for removal.
    if (currentHealth < 0 || knockBackForce <= 0) return;
    knockBackCounter -= engine::Time::deltaTime();
    setVelocityX(m_FacingRight ? -knockBackForce : knockBackForce);
    trigger(values_.triggers.knockBack);
}

void PatrolEnemyCore::countDownInvincibility() {
    if (invincibleCounter > 0) invincibleCounter -= engine::Time::deltaTime();
}

void PatrolEnemyCore::hitFlashStep() {
    const PatrolHitFlash& h = values_.hitFlash;
    if (h.form != HitFlashForm::PerFrame) return;
    // The state is read from the enemy's own animator, while the trigger goes to the flash
    // animator.
    animTakeDamageBrannok.call(&engine::Animator::setTrigger,
                               std::string_view(animInState(h.state) ? h.begin : h.end));
}

Routine PatrolEnemyCore::hitFlashSequence() {
    return HitFlash::sequence(animTakeDamageBrannok, values_.hitFlash.begin, values_.hitFlash.seconds);
}

Routine PatrolEnemyCore::heroInvincibilityGap(float seconds) {
    const auto& health = PlayerHealthController::instance;
    if (!health.empty()) health->invincibleLength = 0;
    co_await engine::wait(seconds);
    // Tested again because the hero's health may have changed hands during the wait. The length
    // becomes 1, whatever it was before the gap.
    if (!health.empty()) health->invincibleLength = kHeroInvincibleLength;
}

void PatrolEnemyCore::openingBlow(const Handle<Object>& point, float radius, LayerMask layers, int damage,
                                  const std::function<Routine()>& gap) {
    // A miss must leave the hero's invincibility alone, so the test comes first. The gap starts
    // before the blow; the other way round, the blow would land with the usual length still in
    // force.
    if (!EnemyReach::strikeFindsHero(point, radius, layers)) return;
    startRoutine(gap());
    EnemyReach::hurtHeroMelee(damage);
}

// ---- the AI step ----

PatrolEnemyCore::Target PatrolEnemyCore::toHero() const {
    // Without a hero the infinite distance fails the "closer than" tests, so each AI form ends in
    // resetPhase. Zero distance gives a zero direction instead of a division by 0. A hero 3 to the
    // right and 4 up gives distance 5 and direction (0.6, 0.8).
    if (!EnemyReach::heroExists()) return {std::numeric_limits<float>::infinity(), {0, 0}};
    const Vec2 v = PlayerController::instance->gameObject().position() - gameObject().position();
    const float d = v.length();
    return {d, d > 0 ? v / d : Vec2{0, 0}};
}

void PatrolEnemyCore::chaseMove(float chaseSpeed, const char* chaseTrigger_) {
    // Uses the speed left from before, then stores the chase speed for the next step; this is how
    // the 0 that chasePhase writes in a stopped state takes effect. Only the x part counts:
    // direction (0.6, 0.8) at speed 5 walks at 3.
    setVelocityX(toHero().dir.x * moveSpeed);
    moveSpeed = chaseSpeed;
    trigger(chaseTrigger_);
    checkPlayer = true;
}

void PatrolEnemyCore::chaseFacing() {
    // A turn also replaces the attack distance, so the next AI step compares the hero's distance
    // with the new value.
    if (x() > heroX() && m_FacingRight && checkPlayer && !checkAttack) {
        face(false);
        checkAttack = false;
        enemy_Attack_Threshold = values_.turnThreshold;
    }
    if (x() < heroX() && !m_FacingRight && checkPlayer && !checkAttack) {
        face(true);
        checkAttack = false;
        enemy_Attack_Threshold = values_.turnThreshold;
    }
}

void PatrolEnemyCore::attackFacing() {
    if (x() > heroX() && m_FacingRight) {
        face(false);
        enemy_Attack_Threshold = values_.attackTurn();
    }
    if (x() < heroX() && !m_FacingRight) {
        face(true);
        enemy_Attack_Threshold = values_.attackTurn();
    }
}

namespace {
// Beyond either bound while chasing: stop dead and patrol again.
template <class Stop>
void stopBeyond(const PatrolEnemyCore& e, const Handle<Object>& right, const Handle<Object>& left,
                Stop stop) {
    const bool engaged = e.checkPlayer && e.checkPlayerMovement;
    if (right.alive() && e.x() > right->position().x && engaged) stop();
    // Read again because stop() clears both flags: a stop at the right bound keeps the left one
    // from firing too.
    const bool still = e.checkPlayer && e.checkPlayerMovement;
    if (left.alive() && e.x() < left->position().x && still) stop();
}
} // namespace

// The bounds here are the chase ends, for the melee and pushing forms; rangedAi uses
// turnPointStops, whose bounds are the turn points. Clearing the two flags lets patrolOrWait walk
// again in the same frame if checkAttack is clear too.
void PatrolEnemyCore::chaseEndStops(bool afterAttack) {
    const float turn = afterAttack ? values_.attackTurn() : values_.turnThreshold;
    stopBeyond(*this, rightEnd, leftEnd, [this, turn] {
        setVelocity({0, 0});
        enemy_Attack_Threshold = turn;
        checkPlayer = false;
        checkPlayerMovement = false;
    });
}

void PatrolEnemyCore::turnPointStops(bool afterAttack) {
    const float turn = afterAttack ? values_.attackTurn() : values_.turnThreshold;
    stopBeyond(*this, rightPoint, leftPoint, [this, turn] {
        setVelocity({0, 0});
        enemy_Attack_Threshold = turn;
        checkPlayer = false;
        checkPlayerMovement = false;
    });
}

void PatrolEnemyCore::resetPhase(float speed, bool refill, bool turn) {
    moveSpeed = speed;
    checkPlayer = false;
    checkPlayerMovement = false;
    checkAttack = false;
    // Gives the enemy a full patrol time again; without refill it goes on with what was left.
    if (refill) moveCount = moveTime;
    if (turn) faceMovingDirection();
}

// The chase and attack phases of the melee and pushing forms, each with the chase-end stops after it.
void PatrolEnemyCore::chasePhase() {
    chaseMove(values_.speeds.chase, chaseTrigger());
    waitCount = 0;
    // The chase halts from the next frame while the attack plays.
    if (inStoppedState(values_.stops.chase)) moveSpeed = 0;
    chaseFacing();
    chaseEndStops(false);
}

void PatrolEnemyCore::attackPhase() {
    // The class's own action runs before the turn, so it still sees the facing from before.
    attackPhaseAction();
    trigger(values_.triggers.attack);
    waitCount = 0;
    attackFacing();
    chaseEndStops(true);
}

void PatrolEnemyCore::meleeAi() {
    const float d = toHero().distance;
    const bool between = !values_.chaseEndsGate || heroBetweenEnds();
    // The comparisons are strict. With attack 2 and watch 8, a hero at 5 is chased once a patrol
    // step has set checkPlayerMovement, one at 1 is attacked even without that flag, and one at
    // exactly 2 or at 9 leads to resetPhase.
    if (enemy_Attack_Threshold < d && d < enemy_Watch_Threshold && checkPlayerMovement && !checkAttack &&
        !dead && between)
        chasePhase();
    else if (d < enemy_Attack_Threshold && !dead && between)
        attackPhase();
    else
        resetPhase(values_.speeds.reset, values_.resets.refills, true);
}

void PatrolEnemyCore::rangedAi() {
    const float d = toHero().distance;
    const bool heroLives = EnemyReach::heroAlive();
    if (enemy_Attack_Threshold < d && d < enemy_Watch_Threshold && checkPlayerMovement && !checkAttack &&
        !dead && heroLives) {
        chaseMove(values_.speeds.chase, chaseTrigger());
        chaseFacing();
        turnPointStops(false);
    } else if (d >= enemy_Attack_Threshold || dead || !heroLives) {
        resetPhase(values_.speeds.reset, values_.resets.refills, true);
    } else {
        // Blocks the chase on the next step: a hero who backs out of attack distance is chased
        // again only after resetPhase has cleared this flag and a patrol step has run.
        checkAttack = true;
        attackPhaseAction();
        trigger(values_.triggers.attack);
        attackFacing();
        turnPointStops(true);
    }
}

void PatrolEnemyCore::pushingAi() {
    const float d = toHero().distance;
    const float negative = enemy_Negative_Threshold;
    const bool open = checkPlayerMovement && !checkAttack && !dead && heroBetweenEnds();
    // With negative 1, attack 2 and watch 8, a distance of 5 chases, 1.5 attacks, 0.5 pushes and 9
    // takes the inner reset. Exactly 1, or open being false, takes the outer reset.
    if (d > negative && open) {
        if (enemy_Attack_Threshold < d && d < enemy_Watch_Threshold)
            chasePhase();
        else if (d < enemy_Attack_Threshold)
            attackPhase();
        else
            resetPhase(values_.speeds.inner, values_.resets.innerRefills, values_.resets.innerTurns);
    } else if (d < negative && open) {
        waitCount = 0;
        checkPlayer = true;
        if (pushAllowed()) {
            const PatrolPush& p = values_.push;
            const float vx = theRB.alive() ? theRB->velocity().x : 0;
            // Added to the present velocity, so the push builds up. An increment of 6 adds 6 a
            // frame with perFrame, or 0.12 in a frame of 0.02 s without it.
            const float push = p.perFrame ? p.increment : p.increment * engine::Time::deltaTime();
            setVelocityX(vx + (m_FacingRight ? push : -push));
        }
        trigger(values_.triggers.push);
    } else {
        resetPhase(values_.speeds.reset, values_.resets.refills, true);
    }
}

bool PatrolEnemyCore::inStoppedState(const std::array<const char*, 2>& states) const {
    for (const char* s : states)
        if (animInState(s)) return true;
    return false;
}

// ---- damage, stun, knock-back, death ----

void PatrolEnemyCore::TakeDamage(int damage) {
    takeDamage(damage, false);
}

void PatrolEnemyCore::TakeDamageSwordofStars(int damage) {
    takeDamage(damage, true);
}

void PatrolEnemyCore::takeDamage(int damage, bool swordOfStars) {
    // Hits during invincibility or at 0 health are dropped, so Die runs once from here. Health is
    // not clamped: a hit of 5 on 3 leaves -2.
    if (invincibleCounter > 0 || currentHealth <= 0) return;
    currentHealth -= damage;
    if (swordOfStars && values_.stuns()) startRoutine(swordOfStarsStunCO());
    const Object& at = values_.hitAtPoint && takeHitPoint.alive() ? *takeHitPoint : gameObject();
    gameObject().world().instantiate(takeHit, at.position(), at.rotation());
    // Must come before Die, whose waitToDie sets the force and the velocity to 0 again.
    KnockBack();
    EnemyReach::shakeScreen(swordOfStars ? 5.0f : 3.0f, 0.2f);
    if (currentHealth <= 0)
        Die();
    else
        invincibleCounter = invincibleLength;
}

void PatrolEnemyCore::KnockBack() {
    if (values_.knocksBack()) {
        // The upward part is given here; knockBackPush adds the sideways part each frame while the
        // counter runs.
        knockBackCounter = knockBackLength;
        setVelocity({0, knockBackForce});
    }
    if (values_.hitFlash.form == HitFlashForm::OnKnockBack) startRoutine(hitFlashSequence());
}

void PatrolEnemyCore::Die() {
    const PatrolDeath& death = values_.death;
    if (death.logs) engine::Log::info("Enemy Died");
    dead = true;
    if (death.sound >= 0) EnemyReach::playSound(death.sound);
    trigger(values_.triggers.death);
    if (death.count)
        death.count();
    else
        EnemyReach::countMobKill();
    // Asked after the count, so objectives that a class's own count function takes off are already
    // gone.
    if (death.clearedSound >= 0 && EnemyReach::objectivesDone()) EnemyReach::playSound(death.clearedSound);
    startRoutine(waitToDie());
}

Routine PatrolEnemyCore::swordOfStarsStunCO() {
    const auto sos = swordofStars();
    for (size_t n = 0; n < sos.size(); ++n) {
        if (currentHealth <= 0) {
            // The death trigger needs a running animator, so a dead enemy has it turned on instead
            // of being frozen.
            anim.call(&engine::Animator::setEnabled, true);
            continue;
        }
        // The flag is read through a pointer, so a change during an earlier wait is seen here.
        // stunCheck keeps two stuns from overlapping.
        if (!*sos[n] || stunCheck) continue;
        theRBBase.call(&engine::RigidBody2D::setConstraints, true, true, true);
        anim.call(&engine::Animator::setEnabled, false);
        stunCheck = true;
        co_await engine::wait(values_.stunWaits[n]);
        theRBBase.call(&engine::RigidBody2D::setConstraints, false, false, true);
        anim.call(&engine::Animator::setEnabled, true);
        stunCheck = false;
    }
}

Routine PatrolEnemyCore::waitToDie() {
    knockBackForce = 0;
    setVelocity({0, 0});
    // A negative waitToDisable marks a class without one and becomes a wait of 0.
    co_await engine::wait(waitToDisable > 0 ? waitToDisable : 0);
    if (enemy.alive()) gameObject().world().destroy(*enemy);
}

void PatrolEnemyCore::onCollisionEnter2D(engine::Collision2D& c) {
    for (const PatrolCollisionRule& rule : values_.collisionRules) {
        if (!rule.tag || !rule.published) continue;
        const Handle<engine::Behaviour> published = rule.published();
        // The root test needs a published patrol enemy; for another class this handle is empty,
        // root is null and the test is left out.
        const Handle<PatrolEnemyCore> patrol = published.as<PatrolEnemyCore>();
        const Handle<Object>* root = rule.rootTest && !patrol.empty() ? &patrol->enemy : nullptr;
        EnemyReach::ignoreCollisionWith(gameObject(), c, rule.tag, published, root);
    }
    if (values_.contact.form == ContactDamage::OnEntry) contactDamage(c);
}

void PatrolEnemyCore::onCollisionStay2D(engine::Collision2D& c) {
    if (values_.contact.form == ContactDamage::PerStep) contactDamage(c);
}

// The hero's own guards decide how often it hurts.
void PatrolEnemyCore::contactDamage(const engine::Collision2D& c) {
    if (!dead && c.gameObject().tag == "Brannok") EnemyReach::hurtHeroMelee(values_.contact.damage);
}

// ---- facing and small reads ----

void PatrolEnemyCore::Flip() {
    m_FacingRight = !m_FacingRight;
    Object& o = gameObject();
    // The sign of the x scale mirrors the enemy: (1, 1) becomes (-1, 1), and a second flip
    // restores it. Scale and flag must change together.
    const Vec2 s = o.localScale();
    o.setLocalScale({-s.x, s.y});
}

void PatrolEnemyCore::face(bool right) {
    // Flip toggles, so without this test a call for the side already faced would turn the enemy
    // away.
    if (m_FacingRight != right) Flip();
}

float PatrolEnemyCore::x() const {
    return gameObject().position().x;
}

float PatrolEnemyCore::heroX() const {
    // With no hero this is the enemy's own x, so the hero is neither left nor right of it and the
    // facing stays.
    return EnemyReach::heroExists() ? PlayerController::instance->gameObject().position().x : x();
}

bool PatrolEnemyCore::heroBetweenEnds() const {
    // A missing handle counts as not between, which sends the pushing form, and the melee form
    // with chaseEndsGate, to resetPhase.
    if (!playerBrannok.alive() || !leftEnd.alive() || !rightEnd.alive()) return false;
    const float hx = playerBrannok->position().x;
    return leftEnd->position().x < hx && hx < rightEnd->position().x;
}

void PatrolEnemyCore::setVelocityX(float vx) {
    theRB.call(&engine::RigidBody2D::setVelocityX, vx);
}

void PatrolEnemyCore::setVelocity(Vec2 v) {
    theRB.call(&engine::RigidBody2D::setVelocity, v);
}

bool PatrolEnemyCore::animInState(const char* state) const {
    return state && *state && anim.alive() && anim->isInState(state);
}

void PatrolEnemyCore::expectAnimatorNames() const {
    const auto given = [](const char* name) { return name && *name; };
    const PatrolTriggers& t = values_.triggers;
    if (anim.alive()) {
        for (const char* name : {t.wait, t.patrol, chaseTrigger(), t.attack, t.push, t.death})
            if (given(name)) anim->expectTrigger(name);
        if (values_.knocksBack() && given(t.knockBack)) anim->expectTrigger(t.knockBack);
        const auto& stops = values_.stops;
        for (const char* state : {stops.patrol[0], stops.patrol[1], stops.chase[0], stops.chase[1]})
            if (given(state)) anim->expectState(state);
    }
    const PatrolHitFlash& h = values_.hitFlash;
    if (h.form == HitFlashForm::None) return;
    if (h.form == HitFlashForm::PerFrame && given(h.state) && anim.alive()) anim->expectState(h.state);
    if (!animTakeDamageBrannok.alive()) return;
    if (given(h.begin)) animTakeDamageBrannok->expectTrigger(h.begin);
    // The per-frame form can name its own end trigger; HitFlash::sequence, which serves the
    // knock-back form, sends the fixed one.
    animTakeDamageBrannok->expectTrigger(h.form == HitFlashForm::PerFrame && given(h.end) ? h.end
                                                                                          : "DE Brannok End");
}

void PatrolEnemyCore::trigger(const char* name) {
    if (name && *name) anim.call(&engine::Animator::setTrigger, std::string_view(name));
}

} // namespace game
