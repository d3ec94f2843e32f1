/*
 * Drives a boss fight as a state machine stepped by update: prep holds until the story routine's
 * callback sets run, run ends at an arena point and starts webattack, webattack times out into
 * idle, and idle returns to run once spawnNumber is down to zero. The strikes, shots and spawns
 * are animation events, so the states themselves only set triggers, move and count. Both damage
 * entries meet in takeDamage, whose lethal hit calls Die, and from then on update does nothing.
 */
#include "game/enemies/forest/ZorkogController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collision2D.h"
#include "game/core/Sounds.h"
#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"

namespace game {

ENGINE_REGISTER(ZorkogController)

namespace {
constexpr float kStorySeconds = 18;
// Deaths the idle state waits for, matching the one spinner and one hunter that spawnSpiders
// makes.
constexpr int kSpawnedPair = 2;
constexpr int kContactDamage = 2;
constexpr int kSpawnSound = 45;
constexpr int kWebAttackSound = 44;
constexpr int kDyingSound = 42;
} // namespace

void ZorkogController::start() {
    moveRight = false; // the first run goes left
    instanceZorkog = self<ZorkogController>();
    anim = gameObject().getComponent<engine::Animator>();
    // Whatever the field held before, the fight opens in prep and stays there until the story
    // routine's callback sets run.
    currentState = ZorkogStates::prep;
}

void ZorkogController::update() {
    // Without this return a dead boss would go on setting walk or idle triggers over its death
    // trigger.
    if (currentHealthZorkog <= 0) return;
    switch (currentState) {
    case ZorkogStates::prep:
        trigger("zorkog_prep");
        break;
    case ZorkogStates::idle:
        trigger("zorkog_idle");
        // Nothing in this class lowers the count. From 2, one death leaves 1 and the boss still
        // stands; the second leaves 0 and the run begins on the next update.
        if (spawnNumber <= 0) currentState = ZorkogStates::run;
        break;
    case ZorkogStates::run:
        run();
        break;
    case ZorkogStates::webattack:
        trigger("zorkog_webshoot");
        // Whatever spawned or died meanwhile, the idle after the attack waits for two deaths.
        spawnNumber = kSpawnedPair;
        shotsCounter -= engine::Time::deltaTime();
        // With finishShots at 7.5 and frames of 0.02 s, the attack lasts about 375 updates.
        if (shotsCounter <= 0) currentState = ZorkogStates::idle;
        break;
    }
}

// The run moves the transform itself, not a body, so nothing in the arena slows it.
void ZorkogController::run() {
    if (!theZorkog.alive()) return;
    const Vec2 p = theZorkog->position();
    const float step = moveSpeed * engine::Time::deltaTime();
    trigger("zorkog_walk");
    if (moveRight) {
        theZorkog->setPosition({p.x + step, p.y});
        // The end is tested after the move, so the boss can stop up to one step beyond the point.
        // A point that is gone is not tested.
        if (rightPoint.alive() && theZorkog->position().x > rightPoint->position().x) turnAtEnd(false);
    } else {
        theZorkog->setPosition({p.x - step, p.y});
        if (leftPoint.alive() && theZorkog->position().x < leftPoint->position().x) turnAtEnd(true);
    }
}

// Closes a run: mirrors the boss, starts the web attack, stores the next direction and refills the
// timer. The direction has to be stored before the attack's events fire, because spawnSpiders
// chooses its sides by moveRight.
void ZorkogController::turnAtEnd(bool nextRunRight) {
    Flip();
    currentState = ZorkogStates::webattack;
    moveRight = nextRunRight;
    shotsCounter = finishShots;
}

void ZorkogController::Flip() {
    m_FacingRight = !m_FacingRight;
    Object& o = gameObject();
    const Vec2 s = o.localScale();
    // Only the sign of x changes, so the size is kept: 1.5 becomes -1.5, and the next flip brings
    // it back.
    o.setLocalScale({-s.x, s.y});
}

void ZorkogController::waitForStoryPanel() {
    startRoutine(waitForStoryPanelCO());
}

// The shared routine receives the switch to run as a callback. It captures this, so it may only
// run while the controller exists.
Routine ZorkogController::waitForStoryPanelCO() {
    return BossKit::storyPanelCO(zorkogStoryPanel, kStorySeconds, theWall,
                                 [this] { currentState = ZorkogStates::run; });
}

void ZorkogController::openTheDoor() {
    BossKit::openTheDoor(objectToSwitch, switchedObject, hasSwitched);
}

// ---- animation events ----

void ZorkogController::ZorkogBodyAttack() {
    EnemyReach::strikeHero(attackPointZorkog, attackRangeZorkog, playerLayersZorkog, attackDamageZorkog);
}

// Fired by the attack clip, so the clip sets how many webs fly and when; shotsCounter only sets
// how long the state lasts.
void ZorkogController::ZorkogWebshootAttack() {
    if (webShootPoint.alive())
        gameObject().world().instantiate(web, webShootPoint->position(), webShootPoint->rotation());
}

// The spinner comes on the side of the next run, the hunter behind.
void ZorkogController::spawnSpiders() {
    // After a run to the left end moveRight is already true, so the spinner appears at the right
    // point and the hunter at the left. Each is skipped on its own if its point is gone.
    const Handle<Object>& spinnerAt = moveRight ? rightSpawnPoint : leftSpawnPoint;
    const Handle<Object>& hunterAt = moveRight ? leftSpawnPoint : rightSpawnPoint;
    engine::World& w = gameObject().world();
    if (spinnerAt.alive()) w.instantiate(webSpinnerSpawn, spinnerAt->position(), spinnerAt->rotation());
    if (hunterAt.alive()) w.instantiate(spiderHunterSpawn, hunterAt->position(), hunterAt->rotation());
}

void ZorkogController::ZorkogSpawnSFX() {
    EnemyReach::playSound(kSpawnSound);
}
void ZorkogController::ZorkogWebAttackSFX() {
    EnemyReach::playSound(kWebAttackSound);
}
void ZorkogController::ZorkogDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}

// ---- contact, damage, death ----

void ZorkogController::contact(const engine::Collision2D& c) {
    // Called on the first touch and again for as long as the touch lasts. The dead flag matters
    // because the body stays in the arena and can still be walked into.
    if (c.gameObject().tag == "Brannok" && !ZorkogDead) EnemyReach::hurtHeroMelee(kContactDamage);
}

void ZorkogController::onCollisionEnter2D(engine::Collision2D& c) {
    contact(c);
}

void ZorkogController::onCollisionStay2D(engine::Collision2D& c) {
    contact(c);
}

void ZorkogController::TakeDamage(int damage) {
    takeDamage(damage, 3);
}

// Zorkog is never stunned: the Sword of Stars only shakes harder.
void ZorkogController::TakeDamageSwordofStars(int damage) {
    takeDamage(damage, 5);
}

void ZorkogController::takeDamage(int damage, float shake) {
    // Refusing hits once health is gone keeps Die to a single run, so two blows landing together
    // cannot count the death twice.
    if (invincibleCounterZorkog > 0 || currentHealthZorkog <= 0) return;
    currentHealthZorkog -= static_cast<float>(damage);
    // The hit effect appears at its own point if there is one, otherwise at the boss itself.
    const Object& at = takeHitPoint.alive() ? *takeHitPoint : gameObject();
    gameObject().world().instantiate(takeHit, at.position(), at.rotation());
    KnockBack();
    EnemyReach::shakeScreen(shake, 0.2f);
    // Health may end below zero: 4 left and a hit of 5 gives -1, which is death just as an exact 0
    // is.
    if (currentHealthZorkog <= 0)
        Die();
    else
        invincibleCounterZorkog = invincibleLengthZorkog;
}

// No push: a hit only flashes.
void ZorkogController::KnockBack() {
    startRoutine(knockbackEffectCo());
}

Routine ZorkogController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter");
}

Routine ZorkogController::slowTimeOnDeath() {
    return BossKit::slowTimeOnDeath();
}

// The dead boss stays in the arena; the dying sound is the death clip's event.
void ZorkogController::Die() {
    // Raised first, so that contact stops hurting the hero before anything else in the death
    // sequence happens.
    ZorkogDead = true;
    BossKit::countDeath(BossKit::Objective::OneLess);
    startRoutine(slowTimeOnDeath());
    trigger("zorkog_dead");
    EnemyReach::stopSound(Sounds::bossTrack);
    openTheDoor();
}

void ZorkogController::trigger(const char* name) {
    anim.call(&engine::Animator::setTrigger, std::string_view(name));
}

void ZorkogController::reflect(engine::Reflector<ZorkogController>& r) {
    using C = ZorkogController;
    // Fields and events are registered by name here; the private helpers, such as run and
    // takeDamage, are left out.
    r.field("currentState", &C::currentState)
        .field("theZorkog", &C::theZorkog)
        .field("enemyZorkog", &C::enemyZorkog)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("anim", &C::anim)
        .field("ZorkogDead", &C::ZorkogDead)
        .field("zorkogStoryPanel", &C::zorkogStoryPanel)
        .field("theWall", &C::theWall)
        .field("objectToSwitch", &C::objectToSwitch)
        .field("switchedObject", &C::switchedObject)
        .field("hasSwitched", &C::hasSwitched)
        .field("webSpinnerSpawn", &C::webSpinnerSpawn)
        .field("spiderHunterSpawn", &C::spiderHunterSpawn)
        .field("leftSpawnPoint", &C::leftSpawnPoint)
        .field("rightSpawnPoint", &C::rightSpawnPoint)
        .field("moveSpeed", &C::moveSpeed)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("moveRight", &C::moveRight)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("web", &C::web)
        .field("webShootPoint", &C::webShootPoint)
        .field("finishShots", &C::finishShots)
        .field("shotsCounter", &C::shotsCounter)
        .field("spawnNumber", &C::spawnNumber)
        .field("attackPointZorkog", &C::attackPointZorkog)
        .field("attackRangeZorkog", &C::attackRangeZorkog)
        .field("playerLayersZorkog", &C::playerLayersZorkog)
        .field("attackDamageZorkog", &C::attackDamageZorkog)
        .field("currentHealthZorkog", &C::currentHealthZorkog)
        .field("invincibleLengthZorkog", &C::invincibleLengthZorkog)
        .field("invincibleCounterZorkog", &C::invincibleCounterZorkog)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .method("Flip", &C::Flip)
        .method("waitForStoryPanel", &C::waitForStoryPanel)
        .method("openTheDoor", &C::openTheDoor)
        .method("ZorkogBodyAttack", &C::ZorkogBodyAttack)
        .method("ZorkogWebshootAttack", &C::ZorkogWebshootAttack)
        .method("spawnSpiders", &C::spawnSpiders)
        .method("ZorkogSpawnSFX", &C::ZorkogSpawnSFX)
        .method("ZorkogWebAttackSFX", &C::ZorkogWebAttackSFX)
        .method("ZorkogDyingSFX", &C::ZorkogDyingSFX)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("slowTimeOnDeath", &C::slowTimeOnDeath)
        .method("waitForStoryPanelCO", &C::waitForStoryPanelCO);
}

} // namespace game
