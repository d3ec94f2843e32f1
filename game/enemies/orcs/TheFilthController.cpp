/*
 * Runs a boss as a small state machine whose steps are ended partly by timers and partly by
 * animation events. The story panel routine starts the cycle; update then re-sends triggers,
 * counts down the ranged stand and watches the goblin count, while the teleport events move the
 * boss and put it back into a ranged state. moveRight, m_FacingRight, spawnCheck and spawnNumber
 * carry the decisions from one step to the next. Damage runs beside the states and ends in Die.
 */
#include "game/enemies/orcs/TheFilthController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"

namespace game {

ENGINE_REGISTER(TheFilthController)

namespace {
using State = TheFilthStates;
constexpr float kStoryPanelLength = 20;
constexpr int kGoblinsPerSpawn = 1;
// Where a teleport lands beside the hero: toward the right point's side or the left one's.
constexpr float kLandRightOfHero = 0.5f;
constexpr float kLandLeftOfHero = -3;
constexpr float kDeathGravity = 5;
constexpr int kDaggerSwingSound = 23;
constexpr int kSpawnLaughSound = 25;
constexpr int kPoisonballSound = 26;
constexpr int kTeleportSound = 31;
constexpr int kDyingSound = 27;
constexpr int kBossTrack = 17;
constexpr int kLevelTrack = 18;
} // namespace

// Nothing on creation: the boss publishes once it is woken.
void TheFilthController::start() {
    // With moveRight false, the first teleport lands left of the hero and the return after it goes
    // to leftPoint.
    moveRight = false;
    instanceTheFilth = self<TheFilthController>();
    anim = gameObject().getComponent<engine::Animator>();
    currentState = State::idle;
    // Filled here because the story panel enters the first ranged stand without setting it; at
    // zero that stand would end on its first frame.
    shotCounter = finishShots;
}

void TheFilthController::update() {
    switch (currentState) {
    // Nothing in update leaves this state; the story panel's callback does.
    case State::idle:
        if (hasHealth()) trigger("the_filth_idle");
        break;
    case State::teleportattack:
        // Left only through teleportAttackControl, from the animation.
        if (hasHealth()) trigger("the_filth_teleport_attack");
        break;
    case State::rangedattack:
    // Both values run the same step. They differ in the point the boss last returned to:
    // rangedattack is the left one, rangedattack1 the right one, which is also the value used for
    // the opening stand.
    case State::rangedattack1:
        if (hasHealth()) rangedStep();
        break;
    case State::spawnattack:
        spawnStep();
        break;
    }
}

// Only times the stand; the balls themselves come from PoisonBallAttack. With finishShots at 7 the
// counter reaches zero after about 7 s, and the state then changes for the next frame.
void TheFilthController::rangedStep() {
    trigger("the_filth_ranged_attack");
    shotCounter -= engine::Time::deltaTime();
    if (shotCounter > 0) return;
    spawnCheck = true;
    // Counted before the goblin exists, so spawnStep already waits during the frames between this
    // change of state and the animation event that creates it. At 0 it would go straight on to the
    // teleport.
    spawnNumber = kGoblinsPerSpawn;
    currentState = State::spawnattack;
}

// Waits as long as its goblin lives; the idle trigger tests no health, so a dead boss keeps getting it.
void TheFilthController::spawnStep() {
    // The spawn trigger is repeated until spawnGoblinKamikaze clears spawnCheck; from then on the
    // idle trigger takes its place until spawnNumber falls to 0.
    if (hasHealth() && spawnCheck) trigger("the_filth_enemy_spawn");
    if (spawnNumber > 0) {
        if (!spawnCheck) trigger("the_filth_idle");
        return;
    }
    // A boss that died while waiting stays in this state, so no teleport follows its death.
    if (hasHealth()) currentState = State::teleportattack;
}

// ---- the teleport attack (animation events) ----

// Beside the hero at its height, 3 to its left or 0.5 to its right; a hero beyond either point is not
// followed and the boss goes straight to its next point.
void TheFilthController::teleportAttackBegin() {
    // When the hero or either point is missing, nothing moves and the state stays as it is.
    if (!EnemyReach::heroExists() || !leftPoint.alive() || !rightPoint.alive()) return;
    const PlayerController& hero = *PlayerController::instance;
    const float heroX = hero.gameObject().position().x;
    const float left = leftPoint->position().x;
    const float right = rightPoint->position().x;
    if (left < heroX && heroX < right) {
        // The range test used the hero's own object, but the landing uses the object holding its
        // rigid body when there is one. With that body at x = 10, the boss lands at 10.5 if
        // moveRight is true and at 7 if it is false.
        const Vec2 body =
            hero.theRB.alive() ? hero.theRB->gameObject().position() : hero.gameObject().position();
        moveBossTo({body.x + (moveRight ? kLandRightOfHero : kLandLeftOfHero), body.y});
        // Every return leaves it facing inward, so a plain turn faces the hero.
        Flip();
    } else if (heroX > right || heroX < left) {
        // Called directly, the return does all its usual work: point, state, facing and a full
        // counter.
        teleportAttackControl();
    }
}

// Point, state and facing are all read from moveRight, so it may be reversed only after them. With
// moveRight true the boss goes to rightPoint, enters rangedattack1, turns left and clears the
// flag, which sends the next return to leftPoint.
void TheFilthController::teleportAttackControl() {
    const Handle<Object>& point = moveRight ? rightPoint : leftPoint;
    // Without a live point the boss keeps its place, but the cycle still goes on to the next
    // ranged stand.
    if (point.alive()) moveBossTo(point->position());
    currentState = moveRight ? State::rangedattack1 : State::rangedattack;
    face(!moveRight);
    moveRight = !moveRight;
    // The last stand left the counter at or below zero; unless it is refilled, rangedStep would
    // call the next goblin on its first frame.
    shotCounter = finishShots;
}

// The cloud appears where the boss's root stands at the moment of the event, so an event before a
// move marks the place it leaves and one after it the place it reaches.
void TheFilthController::teleportCloud() {
    const Object& at = theFilth.alive() ? *theFilth : gameObject();
    gameObject().world().instantiate(dustCloud, at.position(), at.rotation());
}

void TheFilthController::MeleeAttack() {
    EnemyReach::strikeHero(attackPointTheFilth, attackRangeTheFilth, playerLayersTheFilth,
                           attackDamageTheFilth);
}

// ---- the other events ----

void TheFilthController::PoisonBallAttack() {
    EnemyReach::shootFrom(gameObject(), poisonballPoint, poisonball);
}

// The goblin comes from behind the boss.
void TheFilthController::spawnGoblinKamikaze() {
    const Handle<Object>& at = m_FacingRight ? leftSpawnPoint : rightSpawnPoint;
    if (at.alive()) gameObject().world().instantiate(spawnGoblin, at->position(), at->rotation());
    // Switches spawnStep from the spawn trigger to the idle one. spawnNumber is not raised here,
    // because rangedStep has already counted this goblin.
    spawnCheck = false;
}

void TheFilthController::theFilthDaggerSwingSFX() {
    EnemyReach::playSound(kDaggerSwingSound);
}
void TheFilthController::theFilthSpawnLaughSFX() {
    EnemyReach::playSound(kSpawnLaughSound);
}
void TheFilthController::theFilthPoisonballAttackSFX() {
    EnemyReach::playSound(kPoisonballSound);
}
void TheFilthController::theFilthTeleportSFX() {
    EnemyReach::playSound(kTeleportSound);
}
void TheFilthController::dyingSFX() {
    EnemyReach::playSound(kDyingSound);
}

// ---- damage and death ----

void TheFilthController::TakeDamage(int damage) {
    hurt(damage, 3);
}

// No stun: the same blow with a harder shake.
void TheFilthController::TakeDamageSwordofStars(int damage) {
    hurt(damage, 5);
}

// The first test also makes Die run only once: a hit on a boss without health is dropped. There is
// no pause between accepted hits, so each call counts. From 250 health, six hits of 40 leave 10
// and the seventh leaves -30, which ends in Die.
void TheFilthController::hurt(int damage, float shake) {
    if (!hasHealth() || TheFilthDead) return;
    currentHealthTheFilth -= static_cast<float>(damage);
    if (takeHitPoint.alive())
        gameObject().world().instantiate(takeHit, takeHitPoint->position(), takeHitPoint->rotation());
    // Comes before the health test, so the killing blow flashes too.
    KnockBack();
    EnemyReach::shakeScreen(shake, 0.2f);
    if (!hasHealth()) Die();
}

// The boss is not moved; only its flash shows the blow.
void TheFilthController::KnockBack() {
    startRoutine(knockbackEffectCo());
}

Routine TheFilthController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter");
}

Routine TheFilthController::slowTimeOnDeath() {
    return BossKit::slowTimeOnDeath();
}

// Rashguk may fight on: the door opens only when this death leaves no objective, and the body stays,
// falling if it died in the air.
void TheFilthController::Die() {
    TheFilthDead = true;
    // The death has to be counted before objectiveDone is asked below, because that answer must
    // already include it.
    BossKit::countDeath(BossKit::Objective::OneLess);
    startRoutine(slowTimeOnDeath());
    trigger("the_filth_dead");
    theRBFilth.call(&engine::RigidBody2D::setGravityScale, kDeathGravity);
    // Leaving here keeps both tracks playing and the door shut while another objective is open;
    // the slow motion, the death trigger and the fall have been started by then.
    if (!BossKit::objectiveDone()) return;
    EnemyReach::stopSound(kBossTrack);
    EnemyReach::stopSound(kLevelTrack);
    openTheDoor();
}

void TheFilthController::openTheDoor() {
    BossKit::openTheDoor(objectToSwitch, switchedObject, hasSwitched);
}

// ---- story panel ----

void TheFilthController::waitForStoryPanel() {
    startRoutine(waitForStoryPanelCO());
}

// The callback takes the boss out of idle straight into a ranged stand, with no teleport before
// it. Rashguk's object is switched on first and activateRashguk raised after it. The callback
// holds a plain this, so it must not run once the boss is gone.
Routine TheFilthController::waitForStoryPanelCO() {
    return BossKit::storyPanelCO(TheFilthStoryPanel, kStoryPanelLength, theWall, [this] {
        currentState = State::rangedattack1;
        rashguk.call(&Object::setActive, true);
        activateRashguk = true;
    });
}

// ---- small pieces ----

void TheFilthController::Flip() {
    // Flag and mirrored scale must change together, because face and spawnGoblinKamikaze go by the
    // flag alone. A scale of {1.5, 1.5} becomes {-1.5, 1.5}, and a second call restores it.
    m_FacingRight = !m_FacingRight;
    Object& o = theFilth.alive() ? *theFilth : gameObject();
    const Vec2 s = o.localScale();
    o.setLocalScale({-s.x, s.y});
}

// Turns only on a difference, so asking twice for the same side does not turn the boss away again.
void TheFilthController::face(bool right) {
    if (m_FacingRight != right) Flip();
}

void TheFilthController::trigger(const char* name) {
    if (anim.alive()) anim->setTrigger(name);
}

// Moves the same object that Flip mirrors and teleportCloud marks: the root if it is alive,
// otherwise this component's own.
void TheFilthController::moveBossTo(Vec2 p) {
    Object& o = theFilth.alive() ? *theFilth : gameObject();
    o.setPosition(p);
}

// The animation event methods are registered under these strings, and apart from
// teleportAttackControl nothing in this class calls them, so a string must stay equal to the name
// used by whatever looks it up.
void TheFilthController::reflect(engine::Reflector<TheFilthController>& r) {
    using C = TheFilthController;
    r.field("currentState", &C::currentState)
        .field("theFilth", &C::theFilth)
        .field("theRBFilth", &C::theRBFilth)
        .field("enemyTheFilth", &C::enemyTheFilth)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("anim", &C::anim)
        .field("TheFilthDead", &C::TheFilthDead)
        .field("activateRashguk", &C::activateRashguk)
        .field("TheFilthStoryPanel", &C::TheFilthStoryPanel)
        .field("theWall", &C::theWall)
        .field("objectToSwitch", &C::objectToSwitch)
        .field("switchedObject", &C::switchedObject)
        .field("hasSwitched", &C::hasSwitched)
        .field("checkPlayerArrival", &C::checkPlayerArrival)
        .field("dustCloud", &C::dustCloud)
        .field("rashguk", &C::rashguk)
        .field("moveSpeed", &C::moveSpeed)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("moveRight", &C::moveRight)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("poisonball", &C::poisonball)
        .field("poisonballPoint", &C::poisonballPoint)
        .field("finishShots", &C::finishShots)
        .field("shotCounter", &C::shotCounter)
        .field("attackPointTheFilth", &C::attackPointTheFilth)
        .field("attackRangeTheFilth", &C::attackRangeTheFilth)
        .field("playerLayersTheFilth", &C::playerLayersTheFilth)
        .field("attackDamageTheFilth", &C::attackDamageTheFilth)
        .field("leftSpawnPoint", &C::leftSpawnPoint)
        .field("rightSpawnPoint", &C::rightSpawnPoint)
        .field("spawnGoblin", &C::spawnGoblin)
        .field("spawnNumber", &C::spawnNumber)
        .field("spawnCheck", &C::spawnCheck)
        .field("currentHealthTheFilth", &C::currentHealthTheFilth)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .method("waitForStoryPanel", &C::waitForStoryPanel)
        .method("waitForStoryPanelCO", &C::waitForStoryPanelCO)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("slowTimeOnDeath", &C::slowTimeOnDeath)
        .method("Flip", &C::Flip)
        .method("openTheDoor", &C::openTheDoor)
        .method("teleportAttackBegin", &C::teleportAttackBegin)
        .method("teleportAttackControl", &C::teleportAttackControl)
        .method("teleportCloud", &C::teleportCloud)
        .method("MeleeAttack", &C::MeleeAttack)
        .method("PoisonBallAttack", &C::PoisonBallAttack)
        .method("spawnGoblinKamikaze", &C::spawnGoblinKamikaze)
        .method("theFilthDaggerSwingSFX", &C::theFilthDaggerSwingSFX)
        .method("theFilthSpawnLaughSFX", &C::theFilthSpawnLaughSFX)
        .method("theFilthPoisonballAttackSFX", &C::theFilthPoisonballAttackSFX)
        .method("theFilthTeleportSFX", &C::theFilthTeleportSFX)
        .method("dyingSFX", &C::dyingSFX);
}

} // namespace game
