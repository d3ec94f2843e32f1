#include "game/enemies/vampires/TheOldOneController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Sounds.h"
#include "game/core/level/MoveTowards.h"
#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"

namespace game {

ENGINE_REGISTER(TheOldOneController)

namespace {
using State = theOldOneStates;
constexpr float kStoryPanelLength = 20;
constexpr float kPointReach = 0.5f;
constexpr int kBatsPerSpawn = 2;
constexpr int kContactDamage = 2;
constexpr int kContactSound = 2;
constexpr int kStrikeSound = 44;
constexpr int kMeleeSound = 45;
constexpr int kRangedSound = 42;
} // namespace

// Nothing on creation; `shotCounter` is set by the turn that enters each ranged phase.
void TheOldOneController::start() {
    moveRight = false;
    instanceTheOldOne = self<TheOldOneController>();
    anim = gameObject().getComponent<engine::Animator>();
    currentState = State::idle;
}

void TheOldOneController::update() {
    switch (currentState) {
    case State::idle:
        if (hasHealth()) trigger("the_old_one_idle");
        break;
    case State::meleeattack:
        if (hasHealth()) meleeStep();
        break;
    case State::rangedattack:
    case State::rangedattack1:
        if (hasHealth()) rangedStep();
        break;
    case State::flyingattack:
        flyingStep();
        break;
    }
}

// Every turn is a plain flip: placed facing left, the boss faces its way throughout.
void TheOldOneController::meleeStep() {
    const float step = moveSpeed * engine::Time::deltaTime();
    const Vec2 p = bossPosition();
    if (theOldOne.alive()) theOldOne->setPosition({p.x + (moveRight ? step : -step), p.y});
    trigger("the_old_one_melee_attack");
    const float x = bossPosition().x;
    if (moveRight && rightPoint.alive() && x > rightPoint->position().x) {
        Flip();
        currentState = State::rangedattack1;
        moveRight = false;
        shotCounter = finishShots;
    } else if (!moveRight && leftPoint.alive() && x < leftPoint->position().x) {
        Flip();
        currentState = State::rangedattack;
        moveRight = true;
        shotCounter = finishShots;
    }
}

void TheOldOneController::rangedStep() {
    trigger("the_old_one_ranged_attack");
    shotCounter -= engine::Time::deltaTime();
    if (shotCounter > 0) return;
    spawnCheck = true;
    spawnNumber = kBatsPerSpawn;
    currentState = currentState == State::rangedattack ? State::meleeattack : State::flyingattack;
}

// To the fly point, call the bats there and hover while they live, then back to the right point.
void TheOldOneController::flyingStep() {
    if (hasHealth() && spawnCheck) {
        trigger("the_old_one_idle");
        moveBossTowards(flyPoint);
    }
    // Tests no health: a boss killed while hovering keeps idling here.
    if (flyPoint.alive() && (bossPosition() - flyPoint->position()).length() < kPointReach) {
        if (spawnCheck) {
            trigger("the_old_one_spawn_idle");
            Flip();
            spawnCheck = false;
        } else {
            trigger("the_old_one_idle");
        }
    }
    if (spawnNumber <= 0 && hasHealth()) {
        trigger("the_old_one_melee_attack");
        moveBossTowards(rightPoint);
        if (rightPoint.alive() && (bossPosition() - rightPoint->position()).length() < kPointReach) {
            moveRight = false;
            Flip();
            currentState = State::meleeattack;
        }
    }
}

// Only the entry hurts; the sound plays even when the hero's guards turn the damage away.
void TheOldOneController::onTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().tag != "Brannok" || theOldOneDead) return;
    EnemyReach::hurtHeroMelee(kContactDamage);
    EnemyReach::playSound(kContactSound);
}

// ---- damage and death ----

void TheOldOneController::TakeDamage(int damage) {
    hurt(damage, 3);
}

// No stun: the same blow with a harder shake.
void TheOldOneController::TakeDamageSwordofStars(int damage) {
    hurt(damage, 5);
}

void TheOldOneController::hurt(int damage, float shake) {
    if (!hasHealth() || theOldOneDead) return;
    currentHealthTheOldOne -= static_cast<float>(damage);
    if (takeHitPoint.alive())
        gameObject().world().instantiate(takeHit, takeHitPoint->position(), takeHitPoint->rotation());
    KnockBack();
    EnemyReach::shakeScreen(shake, 0.2f);
    if (!hasHealth()) Die();
}

// The boss is not moved; only its flash shows the blow.
void TheOldOneController::KnockBack() {
    startRoutine(knockbackEffectCo());
}

Routine TheOldOneController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter");
}

Routine TheOldOneController::slowTimeOnDeath() {
    return BossKit::slowTimeOnDeath();
}

// The door opens whatever the objective count; the body stays where it died.
void TheOldOneController::Die() {
    theOldOneDead = true;
    BossKit::countDeath(BossKit::Objective::OneLess);
    startRoutine(slowTimeOnDeath());
    trigger("the_old_one_dead");
    EnemyReach::stopSound(Sounds::bossTrack);
    openTheDoor();
}

void TheOldOneController::openTheDoor() {
    BossKit::openTheDoor(objectToSwitch, switchedObject, hasSwitched);
}

// ---- story panel ----

void TheOldOneController::waitForStoryPanel() {
    startRoutine(waitForStoryPanelCO());
}

Routine TheOldOneController::waitForStoryPanelCO() {
    return BossKit::storyPanelCO(theOldOneStoryPanel, kStoryPanelLength, theWall,
                                 [this] { currentState = State::meleeattack; });
}

// ---- animation events ----

void TheOldOneController::MeleeAttack() {
    if (!EnemyReach::strikeFindsHero(attackPointTheOldOne, attackRangeTheOldOne, playerLayersTheOldOne))
        return;
    EnemyReach::hurtHeroMelee(attackDamageTheOldOne);
    EnemyReach::playSound(kStrikeSound);
}

void TheOldOneController::RangedDarkballAttack() {
    if (darkballPoint.alive())
        gameObject().world().instantiate(darkball, darkballPoint->position(), darkballPoint->rotation());
}

void TheOldOneController::spawnVampireBats() {
    for (const Handle<Object>* at : {&leftSpawnPoint, &rightSpawnPoint})
        if (at->alive()) gameObject().world().instantiate(spawnBat, (*at)->position(), (*at)->rotation());
}

void TheOldOneController::meleeAttackSFX() {
    EnemyReach::playSound(kMeleeSound);
}
void TheOldOneController::rangedAttackSFX() {
    EnemyReach::playSound(kRangedSound);
}
void TheOldOneController::dyingSFX() {
    EnemyReach::playSound(Sounds::heavyBoss);
}

// ---- small pieces ----

void TheOldOneController::Flip() {
    m_FacingRight = !m_FacingRight;
    Object& o = theOldOne.alive() ? *theOldOne : gameObject();
    Vec2 s = o.localScale();
    s.x = -s.x;
    o.setLocalScale(s);
}

void TheOldOneController::trigger(const char* name) {
    if (anim.alive()) anim->setTrigger(name);
}

Vec2 TheOldOneController::bossPosition() const {
    return theOldOne.alive() ? theOldOne->position() : gameObject().position();
}

void TheOldOneController::moveBossTowards(const Handle<Object>& target) {
    if (!target.alive() || !theOldOne.alive()) return;
    theOldOne->setPosition(
        moveTowards(theOldOne->position(), target->position(), flySpeed * engine::Time::deltaTime()));
}

void TheOldOneController::reflect(engine::Reflector<TheOldOneController>& r) {
    using C = TheOldOneController;
    r.field("currentState", &C::currentState)
        .field("theOldOne", &C::theOldOne)
        .field("enemyTheOldOne", &C::enemyTheOldOne)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("anim", &C::anim)
        .field("theOldOneDead", &C::theOldOneDead)
        .field("theOldOneStoryPanel", &C::theOldOneStoryPanel)
        .field("theWall", &C::theWall)
        .field("objectToSwitch", &C::objectToSwitch)
        .field("switchedObject", &C::switchedObject)
        .field("hasSwitched", &C::hasSwitched)
        .field("checkPlayerArrival", &C::checkPlayerArrival)
        .field("moveSpeed", &C::moveSpeed)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("moveRight", &C::moveRight)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("darkball", &C::darkball)
        .field("darkballPoint", &C::darkballPoint)
        .field("finishShots", &C::finishShots)
        .field("shotCounter", &C::shotCounter)
        .field("attackPointTheOldOne", &C::attackPointTheOldOne)
        .field("attackRangeTheOldOne", &C::attackRangeTheOldOne)
        .field("playerLayersTheOldOne", &C::playerLayersTheOldOne)
        .field("attackDamageTheOldOne", &C::attackDamageTheOldOne)
        .field("flySpeed", &C::flySpeed)
        .field("leftSpawnPoint", &C::leftSpawnPoint)
        .field("rightSpawnPoint", &C::rightSpawnPoint)
        .field("flyPoint", &C::flyPoint)
        .field("spawnBat", &C::spawnBat)
        .field("spawnNumber", &C::spawnNumber)
        .field("spawnCheck", &C::spawnCheck)
        .field("currentHealthTheOldOne", &C::currentHealthTheOldOne)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .method("waitForStoryPanel", &C::waitForStoryPanel)
        .method("waitForStoryPanelCO", &C::waitForStoryPanelCO)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("slowTimeOnDeath", &C::slowTimeOnDeath)
        .method("Flip", &C::Flip)
        .method("MeleeAttack", &C::MeleeAttack)
        .method("RangedDarkballAttack", &C::RangedDarkballAttack)
        .method("spawnVampireBats", &C::spawnVampireBats)
        .method("meleeAttackSFX", &C::meleeAttackSFX)
        .method("rangedAttackSFX", &C::rangedAttackSFX)
        .method("dyingSFX", &C::dyingSFX)
        .method("openTheDoor", &C::openTheDoor);
}

} // namespace game
