/*
 * Drives a boss as a small state machine stepped once per frame: idle, run, shooting, fly,
 * shooting1 and back to run. The step methods move her, count down shotCounter and choose the next
 * state, while the projectiles and the horn strike come from separate methods that are registered
 * by name for animation events. Both damage entry points meet in hurt, which guards against
 * repeated hits and calls Die when health runs out. From then on update stops before the state
 * machine, so no step moves her again.
 */
#include "game/enemies/drakes/DragonQueenController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/level/MoveTowards.h"
#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"

namespace game {

ENGINE_REGISTER(DragonQueenController)

namespace {
using State = dragonQueenMorethStates;
constexpr float kStoryPanelLength = 15;
constexpr float kRemovalDelay = 5;
// Both reaches are compared with a strict less-than: a queen 3 units across and 4 units up from
// the left point is exactly 5 away and flies on for another frame.
constexpr float kFlyPointReach = 1;
constexpr float kLandingReach = 5;
constexpr int kDeathCry = 27;
constexpr int kHornSound = 28;
constexpr int kBreathSound = 29;
} // namespace

void DragonQueenController::start() {
    moveRight = true;
    instanceDragonQueenMoreth = self<DragonQueenController>();
    anim = gameObject().getComponent<engine::Animator>();
    currentState = State::idle;
    // Keeps the contact zone off until the first update sets it from the state.
    GameCalls::show(damagePlayerCol, false);
}

void DragonQueenController::update() {
    // Done before the health check below, because a dead queen's zone must still be switched off;
    // after that return it would stay as the last living frame left it.
    if (damagePlayerCol.alive())
        damagePlayerCol->setActive(!dragonQueenMorethDead && currentState != State::run);
    if (currentHealthMoreth <= 0) return;
    switch (currentState) {
    // Idle has no exit here. The callback given to the story panel routine is what sets her
    // running.
    case State::idle:
        trigger("moreth_Idle");
        break;
    case State::run:
        runStep();
        break;
    case State::shooting:
        shootingStep();
        break;
    case State::fly:
        flyStep();
        break;
    case State::shooting1:
        shooting1Step();
        break;
    }
    if (invincibleCounterFireDrake > 0) invincibleCounterFireDrake -= engine::Time::deltaTime();
}

// Every run goes right: she only runs with moveRight set.
void DragonQueenController::runStep() {
    Vec2 p = queenPosition();
    p.x += moveSpeed * engine::Time::deltaTime();
    placeQueen(p);
    trigger("moreth_Run");
    // Turning, changing state and refilling the counter happen in the same frame, so the shooting
    // phase starts with its full length and she already faces left for the flight back.
    if (rightPoint.alive() && p.x > rightPoint->position().x) {
        moveRight = false;
        Flip();
        currentState = State::shooting;
        shotCounter = finishShots;
    }
}

void DragonQueenController::shootingStep() {
    trigger("moreth_Fire");
    // The counter holds seconds, not shots: with finishShots at 5 she stays in this state for
    // about five seconds, however many balls the animation releases.
    shotCounter -= engine::Time::deltaTime();
    if (shotCounter <= 0) {
        currentState = State::fly;
        fly = true;
    }
}

// Up to the fly point, then down toward the left point; she lands as soon as she is near the left point,
// on either leg.
void DragonQueenController::flyStep() {
    trigger("moreth_Fly");
    // Refilled on every flying frame, so shooting1 begins with a full counter whenever she lands.
    shotCounter = finishShots;
    const float step = jumpForce * engine::Time::deltaTime();
    // The fly flag separates the two legs: set, she heads for the fly point; cleared within 1 unit
    // of it, she heads for the left point, starting in this same frame.
    if (fly && flyPoint.alive()) {
        placeQueen(moveTowards(queenPosition(), flyPoint->position(), step));
        if ((queenPosition() - flyPoint->position()).length() < kFlyPointReach) {
            fly = false;
            engine::Log::info("reached flyPoint");
        }
    }
    if (!leftPoint.alive()) return;
    if (!fly) placeQueen(moveTowards(queenPosition(), leftPoint->position(), step));
    if ((queenPosition() - leftPoint->position()).length() < kLandingReach) {
        engine::Log::info("reached leftPoint");
        fly = false;
        moveRight = true;
        // Undoes the turn made at the right point, so she breathes and then runs facing right.
        // Flip only toggles, so each round needs exactly these two calls.
        Flip();
        currentState = State::shooting1;
    }
}

void DragonQueenController::shooting1Step() {
    engine::Log::info("shooting1");
    trigger("moreth_Fire");
    shotCounter -= engine::Time::deltaTime();
    if (shotCounter <= 0) {
        trigger("moreth_Idle");
        currentState = State::run;
    }
}

void DragonQueenController::Flip() {
    m_FacingRight = !m_FacingRight;
    // Mirrors by negating the horizontal scale, which keeps her size: 1.5 becomes -1.5 and then
    // 1.5 again.
    Vec2 s = gameObject().localScale();
    s.x = -s.x;
    gameObject().setLocalScale(s);
}

void DragonQueenController::waitForStoryPanel() {
    startRoutine(waitForStoryPanelCO());
}

// The state change is passed in as a callback, so the shared boss routine needs to know nothing
// about her states.
Routine DragonQueenController::waitForStoryPanelCO() {
    return BossKit::storyPanelCO(dragonQueenStoryPanel, kStoryPanelLength, theWall,
                                 [this] { currentState = State::run; });
}

void DragonQueenController::MorethHornAttack() {
    if (!EnemyReach::strikeFindsHero(attackPointMoreth, attackRangeMoreth, playerLayersMoreth)) return;
    EnemyReach::hurtHeroMelee(attackDamageMoreth);
}

// Shared by both balls. Without a living fire point no ball is created, but the breath is still
// heard.
void DragonQueenController::breathe(const Prefab& ball) {
    if (firePoint.alive())
        gameObject().world().instantiate(ball, firePoint->position(), firePoint->rotation());
    EnemyReach::playSound(kBreathSound);
}

void DragonQueenController::ShootFireball() {
    breathe(fireball);
}

void DragonQueenController::ShootIceBall() {
    breathe(iceball);
}

void DragonQueenController::playSFXMorethHornAttack() {
    EnemyReach::playSound(kHornSound);
}

void DragonQueenController::hurt(int damage, float shake) {
    // Blows during the invincible time are dropped whole, with no flash or shake. The health test
    // keeps Die from running twice: at 10 health a blow of 15 leaves -5, and later blows return
    // here.
    if (invincibleCounterFireDrake > 0 || currentHealthMoreth <= 0) return;
    currentHealthMoreth -= static_cast<float>(damage);
    if (takeHitPoint.alive())
        gameObject().world().instantiate(takeHit, takeHitPoint->position(), takeHitPoint->rotation());
    KnockBack();
    EnemyReach::shakeScreen(shake, 0.2f);
    if (currentHealthMoreth <= 0)
        Die();
    else
        invincibleCounterFireDrake = invincibleLengthFireDrake;
}

void DragonQueenController::TakeDamage(int damage) {
    hurt(damage, 3);
}

// Never stunned: the same blow with a harder shake.
void DragonQueenController::TakeDamageSwordofStars(int damage) {
    hurt(damage, 5);
}

// She is not pushed; only her flash shows the blow.
void DragonQueenController::KnockBack() {
    startRoutine(knockbackEffectCo());
}

Routine DragonQueenController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Drakes");
}

Routine DragonQueenController::slowTimeOnDeath() {
    return BossKit::slowTimeOnDeath();
}

// Her death leaves the mob counters alone and her body in the scene.
void DragonQueenController::Die() {
    // Read by the next update, which switches the contact zone off.
    dragonQueenMorethDead = true;
    if (theRBMoreth.alive()) theRBMoreth->setVelocity({0, 0});
    BossKit::countDeath(BossKit::Objective::Done);
    startRoutine(slowTimeOnDeath());
    trigger("moreth_Dead");
    EnemyReach::playSound(kDeathCry);
    EnemyReach::stopSound(Sounds::bossTrack);
    openTheDoor();
}

Routine DragonQueenController::waitToDie() {
    if (theRBMoreth.alive()) theRBMoreth->setVelocity({0, 0});
    co_await engine::wait(kRemovalDelay);
    if (enemyDragonQueenMoreth.alive()) gameObject().world().destroy(*enemyDragonQueenMoreth);
}

void DragonQueenController::openTheDoor() {
    BossKit::openTheDoor(objectToSwitch, switchedObject, hasSwitched);
}

void DragonQueenController::trigger(const char* name) {
    if (anim.alive()) anim->setTrigger(name);
}

// Reads and writes of her position must use the same object, so this falls back to the
// controller's own object under the same condition as placeQueen.
Vec2 DragonQueenController::queenPosition() const {
    return theDragonQueen.alive() ? theDragonQueen->position() : gameObject().position();
}

void DragonQueenController::placeQueen(Vec2 p) {
    if (theDragonQueen.alive())
        theDragonQueen->setPosition(p);
    else
        gameObject().setPosition(p);
}

// The names given here are the ones fields and methods are registered under, so renaming a member
// in C++ should leave its string unchanged.
void DragonQueenController::reflect(engine::Reflector<DragonQueenController>& r) {
    using C = DragonQueenController;
    r.field("currentState", &C::currentState)
        .field("theDragonQueen", &C::theDragonQueen)
        .field("theRBMoreth", &C::theRBMoreth)
        .field("enemyDragonQueenMoreth", &C::enemyDragonQueenMoreth)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("anim", &C::anim)
        .field("dragonQueenMorethDead", &C::dragonQueenMorethDead)
        .field("dragonQueenStoryPanel", &C::dragonQueenStoryPanel)
        .field("theWall", &C::theWall)
        .field("objectToSwitch", &C::objectToSwitch)
        .field("switchedObject", &C::switchedObject)
        .field("hasSwitched", &C::hasSwitched)
        .field("damagePlayerCol", &C::damagePlayerCol)
        .field("moveSpeed", &C::moveSpeed)
        .field("jumpForce", &C::jumpForce)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("flyPoint", &C::flyPoint)
        .field("fly", &C::fly)
        .field("moveRight", &C::moveRight)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("fireball", &C::fireball)
        .field("iceball", &C::iceball)
        .field("firePoint", &C::firePoint)
        .field("finishShots", &C::finishShots)
        .field("shotCounter", &C::shotCounter)
        .field("attackPointMoreth", &C::attackPointMoreth)
        .field("attackRangeMoreth", &C::attackRangeMoreth)
        .field("playerLayersMoreth", &C::playerLayersMoreth)
        .field("attackDamageMoreth", &C::attackDamageMoreth)
        .field("currentHealthMoreth", &C::currentHealthMoreth)
        .field("invincibleLengthFireDrake", &C::invincibleLengthFireDrake)
        .field("invincibleCounterFireDrake", &C::invincibleCounterFireDrake)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .method("Flip", &C::Flip)
        .method("waitForStoryPanel", &C::waitForStoryPanel)
        .method("MorethHornAttack", &C::MorethHornAttack)
        .method("ShootFireball", &C::ShootFireball)
        .method("ShootIceBall", &C::ShootIceBall)
        .method("playSFXMorethHornAttack", &C::playSFXMorethHornAttack)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("waitForStoryPanelCO", &C::waitForStoryPanelCO)
        .method("slowTimeOnDeath", &C::slowTimeOnDeath)
        .method("openTheDoor", &C::openTheDoor);
}

} // namespace game
