/*
 * Runs the boss as a four-state machine advanced once per frame in update. Idle lasts until the
 * story panel's callback starts the first sweep; from then on sweep, dive and storm hand over to
 * one another through currentState. spawnCheck and spawnNumber carry the dive's progress: the
 * sweep sets both, and the rise waits until the count has been lowered to zero from outside this
 * class. Animation clips call the attack, spawn and sound methods, so the state steps themselves
 * neither strike nor spawn. Damage enters through hurt, which ends in Die once health is gone.
 */
#include "game/enemies/undead/GrimReaperController.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/level/MoveTowards.h"
#include "game/enemies/base/BossKit.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/base/HitFlash.h"

namespace game {

ENGINE_REGISTER(GrimReaperController)

namespace {
using State = grimReaperStates;
constexpr float kStoryPanelLength = 15;
// Arrival radius: a step of speed times frame time seldom lands exactly on a point, so coming this
// close counts as being there.
constexpr float kPointReach = 0.5f;
// Must match the number of skeletons spawnSkeletons raises, because the boss stays down until
// spawnNumber has fallen from this value to zero.
constexpr int kSkeletonsPerDive = 2;
constexpr float kRiseAfterDeath = 1.5f;
constexpr float kDiveParticlesSeconds = 3;
constexpr int kStrikeSound = 2;
constexpr int kMeleeSound = 41;
constexpr int kStormSound = 28;
constexpr int kRangedSound = 29;
constexpr int kDyingSound = 42;
constexpr int kSoilBurstSound = 40;
constexpr int kBossTrack = 17;
} // namespace

void GrimReaperController::start() {
    // Overrides the value stored in the scene, so the first sweep goes left. The animator is
    // likewise looked up afresh on this object.
    moveRight = false;
    instanceGrimReaper = self<GrimReaperController>();
    anim = gameObject().getComponent<engine::Animator>();
    currentState = State::idle;
}

void GrimReaperController::update() {
    // Health gates the states, while GrimReaperDead gates the ascent below. hurt calls Die as soon
    // as health is gone, so a killing blow ends the one and begins the other.
    if (hasHealth()) {
        switch (currentState) {
        case State::idle:
            trigger("grim_reaper_idle");
            break;
        case State::meleeattack:
            sweepStep();
            break;
        case State::rangedattack:
            stormStep();
            break;
        case State::intoground:
            intoGroundStep();
            break;
        }
    }
    eyesStep();
    if (GrimReaperDead && grimReaper.alive()) {
        // Turns the rotation from degrees into the boss's up axis: 0 gives (0, 1) and 90 gives
        // (-1, 0). At 1.5 units a second, a frame of 0.02 s lifts it by 0.03.
        const float r = grimReaper->rotation() * 3.14159265358979323846f / 180.0f;
        const Vec2 up{-std::sin(r), std::cos(r)};
        grimReaper->setPosition(grimReaper->position() + up * (kRiseAfterDeath * engine::Time::deltaTime()));
    }
}

// Every sweep arms the next dive for two fresh skeletons.
void GrimReaperController::sweepStep() {
    spawnCheck = true;
    spawnNumber = kSkeletonsPerDive;
    const float step = moveSpeed * engine::Time::deltaTime();
    const Vec2 p = bossPosition();
    if (grimReaper.alive()) grimReaper->setPosition({p.x + (moveRight ? step : -step), p.y});
    trigger("grim_reaper_melee_attack");
    // Read again after the move, so a crossing is noticed in the same frame. The tests are strict:
    // with the left point at x = -8, a boss at -8 sweeps on and one at -8.1 dives. A point that is
    // gone never ends the sweep.
    const float x = bossPosition().x;
    const bool pastRight = moveRight && rightPoint.alive() && x > rightPoint->position().x;
    const bool pastLeft = !moveRight && leftPoint.alive() && x < leftPoint->position().x;
    if (!pastRight && !pastLeft) return;
    Flip();
    // Takes effect on the next frame, since update runs one state per frame.
    currentState = State::intoground;
    moveRight = !moveRight;
}

void GrimReaperController::stormStep() {
    trigger("grim_reaper_ranged_attack");
    // The dive filled the counter from finishShots, so the default of 11 gives a storm of eleven
    // seconds. moveRight was cleared on arrival at the right point, which sends the following
    // sweep left again.
    shotCounter -= engine::Time::deltaTime();
    if (shotCounter <= 0) currentState = State::meleeattack;
}

// Three blocks, each seeing what the one before left: the dive, the rise once the skeletons are dead, and
// the glide from the upper dive point to the right point.
void GrimReaperController::intoGroundStep() {
    const float dt = engine::Time::deltaTime();
    // The boss sinks for as long as spawnCheck holds, even after reaching the lower point.
    // Refilling shotCounter on each of these frames guarantees a full storm later.
    if (spawnCheck) {
        trigger("grim_reaper_into_ground");
        moveBossTowards(divePointDown, diveSpeed * dt);
        shotCounter = finishShots;
    }
    // On the first frame with no skeletons left, the block above has already made one more
    // downward step. Clearing spawnCheck here ends the dive and unlocks the glide below.
    if (spawnNumber <= 0 && distanceTo(divePointUp) > kPointReach) {
        moveBossTowards(divePointUp, diveSpeed * dt);
        spawnCheck = false;
    }
    // A glide step is taken only within 0.5 of the upper dive point, so the glide depends on that
    // point following the boss sideways, as DivePointController makes it do.
    if (distanceTo(divePointUp) < kPointReach && !spawnCheck) {
        moveBossTowards(rightPoint, moveSpeed * dt);
        trigger("grim_reaper_melee_attack");
        if (distanceTo(rightPoint) < kPointReach) {
            moveRight = false;
            Flip();
            currentState = State::rangedattack;
        }
    }
}

// The eyes' glow trails away from the way the boss faces.
void GrimReaperController::eyesStep() {
    // Facing right gives w = -1, hence a scale of -1 and a particle velocity of +1; facing left
    // swaps both signs. The x scale is overwritten every frame, so a different width set in the
    // scene does not last.
    const float w = m_FacingRight ? -1.0f : 1.0f;
    for (const auto* eye : {&rightEyeParticles, &leftEyeParticles}) {
        if (!eye->alive()) continue;
        Object& o = (*eye)->gameObject();
        o.setLocalScale({w, o.localScale().y});
        (*eye)->setVelocityOverLifetimeX(-w);
    }
}

// ---- damage and death ----

void GrimReaperController::TakeDamage(int damage) {
    hurt(damage, 3);
}

// No stun: the same blow with a harder shake.
void GrimReaperController::TakeDamageSwordofStars(int damage) {
    hurt(damage, 5);
}

void GrimReaperController::hurt(int damage, float shake) {
    // Blows after death are refused, so a killing blow's objective count and door are not repeated
    // by later hits. With 4 health left, a blow of 5 leaves -1 and reaches Die within this call,
    // while a blow of 3 leaves 1 and the fight goes on.
    if (!hasHealth() || GrimReaperDead) return;
    currentHealthGrimReaper -= static_cast<float>(damage);
    if (takeHitPoint.alive())
        gameObject().world().instantiate(takeHit, takeHitPoint->position(), takeHitPoint->rotation());
    KnockBack();
    EnemyReach::shakeScreen(shake, 0.2f);
    if (!hasHealth()) Die();
}

// The boss is not moved; only its flash shows the blow.
void GrimReaperController::KnockBack() {
    startRoutine(knockbackEffectCo());
}

Routine GrimReaperController::knockbackEffectCo() {
    return HitFlash::sequence(animTakeDamageBrannok, "DE Pirate Looter");
}

Routine GrimReaperController::slowTimeOnDeath() {
    return BossKit::slowTimeOnDeath();
}

// The boss is never removed: from here on it only floats up.
void GrimReaperController::Die() {
    // This flag both shuts out further blows in hurt and starts the ascent in update.
    GrimReaperDead = true;
    BossKit::countDeath(BossKit::Objective::OneLess);
    startRoutine(slowTimeOnDeath());
    trigger("grim_reaper_dead");
    EnemyReach::stopSound(kBossTrack);
    openTheDoor();
}

void GrimReaperController::openTheDoor() {
    BossKit::openTheDoor(objectToSwitch, switchedObject, hasSwitched);
}

// ---- story panel ----

void GrimReaperController::waitForStoryPanel() {
    startRoutine(waitForStoryPanelCO());
}

Routine GrimReaperController::waitForStoryPanelCO() {
    // The callback is what takes the boss out of idle, as the idle case in update only sets a
    // trigger. It captures `this`, so the controller must still exist when the panel ends.
    return BossKit::storyPanelCO(GrimReaperStoryPanel, kStoryPanelLength, theWall,
                                 [this] { currentState = State::meleeattack; });
}

// ---- animation events ----

// One blow however many of the hero's colliders the circle finds, as every enemy strike counts.
void GrimReaperController::MeleeAttack() {
    // A miss returns before the strike sound; the sound of the swing has its own event,
    // meleeAttackSFX.
    if (!EnemyReach::strikeFindsHero(attackPointGrimReaper, attackRangeGrimReaper, playerLayersGrimReaper))
        return;
    EnemyReach::hurtHeroMelee(attackDamageGrimReaper);
    EnemyReach::playSound(kStrikeSound);
}

void GrimReaperController::IceballAttack() {
    for (const Handle<Object>* at : iceballPoints())
        if (at->alive()) gameObject().world().instantiate(iceball, (*at)->position(), (*at)->rotation());
}

void GrimReaperController::spawnSkeletons() {
    const std::pair<const Handle<Object>*, const Prefab*> raised[] = {
        {&leftSpawnPoint, &spawnSkeletonLeft}, {&rightSpawnPoint, &spawnSkeletonRight}};
    // A spawn point that is gone is skipped together with its skeleton. spawnNumber is left alone
    // because the sweep has already set it.
    for (const auto& [at, skeleton] : raised)
        if (at->alive()) gameObject().world().instantiate(*skeleton, (*at)->position(), (*at)->rotation());
}

void GrimReaperController::diveParticlesController() {
    startRoutine(diveParticlesControllerCO());
}

Routine GrimReaperController::diveParticlesControllerCO() {
    divePointParticles.call(&engine::ParticleSystem::play);
    // Suspends only this routine; update keeps moving the boss while the particles play.
    co_await engine::wait(kDiveParticlesSeconds);
    divePointParticles.call(&engine::ParticleSystem::stop);
}

void GrimReaperController::meleeAttackSFX() {
    EnemyReach::playSound(kMeleeSound);
}
void GrimReaperController::rangedAttackStormSFX() {
    EnemyReach::playSound(kStormSound);
}
void GrimReaperController::rangedAttackSFX() {
    EnemyReach::playSound(kRangedSound);
}
void GrimReaperController::dyingSFX() {
    EnemyReach::playSound(kDyingSound);
}
void GrimReaperController::soilBurstSFX() {
    EnemyReach::playSound(kSoilBurstSound);
}

// ---- small pieces ----

void GrimReaperController::Flip() {
    // The flag and the sign of the x scale have to change together. update calls eyesStep after
    // the state step, so the eyes follow a turn in the same frame.
    m_FacingRight = !m_FacingRight;
    Object& o = gameObject();
    Vec2 s = o.localScale();
    s.x = -s.x;
    o.setLocalScale(s);
}

void GrimReaperController::trigger(const char* name) {
    if (anim.alive()) anim->setTrigger(name);
}

Vec2 GrimReaperController::bossPosition() const {
    // `grimReaper` is what the movement code shifts, so its position counts first; this object's
    // own serves only when that handle is dead.
    return grimReaper.alive() ? grimReaper->position() : gameObject().position();
}

float GrimReaperController::distanceTo(const Handle<Object>& point) const {
    // Infinity makes every "close enough" test fail for a missing point, so the boss can never
    // count as having arrived at it.
    if (!point.alive()) return std::numeric_limits<float>::infinity();
    return (bossPosition() - point->position()).length();
}

// `speed` is the distance for this one call, not a rate: callers multiply by the frame time, so a
// diveSpeed of 10 at 0.02 s arrives here as 0.2.
void GrimReaperController::moveBossTowards(const Handle<Object>& target, float speed) {
    if (!target.alive() || !grimReaper.alive()) return;
    grimReaper->setPosition(moveTowards(grimReaper->position(), target->position(), speed));
}

// Hands out pointers to the members themselves, valid only while the controller lives. Another
// point needs a larger array size here; the loop in IceballAttack then picks it up.
std::array<const Handle<Object>*, 10> GrimReaperController::iceballPoints() const {
    return {&iceballPoint0, &iceballPoint1, &iceballPoint2, &iceballPoint3, &iceballPoint4,
            &iceballPoint5, &iceballPoint6, &iceballPoint7, &iceballPoint8, &iceballPoint9};
}

// The names are plain strings that the compiler does not tie to the members, so renaming a member
// in C++ leaves its registered name unchanged.
void GrimReaperController::reflect(engine::Reflector<GrimReaperController>& r) {
    using C = GrimReaperController;
    r.field("currentState", &C::currentState)
        .field("grimReaper", &C::grimReaper)
        .field("animTakeDamageBrannok", &C::animTakeDamageBrannok)
        .field("anim", &C::anim)
        .field("GrimReaperDead", &C::GrimReaperDead)
        .field("GrimReaperStoryPanel", &C::GrimReaperStoryPanel)
        .field("theWall", &C::theWall)
        .field("objectToSwitch", &C::objectToSwitch)
        .field("switchedObject", &C::switchedObject)
        .field("hasSwitched", &C::hasSwitched)
        .field("moveSpeed", &C::moveSpeed)
        .field("leftPoint", &C::leftPoint)
        .field("rightPoint", &C::rightPoint)
        .field("moveRight", &C::moveRight)
        .field("m_FacingRight", &C::m_FacingRight)
        .field("iceball", &C::iceball)
        .field("iceballPoint0", &C::iceballPoint0)
        .field("iceballPoint1", &C::iceballPoint1)
        .field("iceballPoint2", &C::iceballPoint2)
        .field("iceballPoint3", &C::iceballPoint3)
        .field("iceballPoint4", &C::iceballPoint4)
        .field("iceballPoint5", &C::iceballPoint5)
        .field("iceballPoint6", &C::iceballPoint6)
        .field("iceballPoint7", &C::iceballPoint7)
        .field("iceballPoint8", &C::iceballPoint8)
        .field("iceballPoint9", &C::iceballPoint9)
        .field("finishShots", &C::finishShots)
        .field("shotCounter", &C::shotCounter)
        .field("attackPointGrimReaper", &C::attackPointGrimReaper)
        .field("attackRangeGrimReaper", &C::attackRangeGrimReaper)
        .field("playerLayersGrimReaper", &C::playerLayersGrimReaper)
        .field("attackDamageGrimReaper", &C::attackDamageGrimReaper)
        .field("diveSpeed", &C::diveSpeed)
        .field("leftSpawnPoint", &C::leftSpawnPoint)
        .field("rightSpawnPoint", &C::rightSpawnPoint)
        .field("divePointDown", &C::divePointDown)
        .field("divePointUp", &C::divePointUp)
        .field("spawnSkeletonLeft", &C::spawnSkeletonLeft)
        .field("spawnSkeletonRight", &C::spawnSkeletonRight)
        .field("spawnNumber", &C::spawnNumber)
        .field("spawnCheck", &C::spawnCheck)
        .field("currentHealthGrimReaper", &C::currentHealthGrimReaper)
        .field("takeHit", &C::takeHit)
        .field("takeHitPoint", &C::takeHitPoint)
        .field("rightEyeParticles", &C::rightEyeParticles)
        .field("leftEyeParticles", &C::leftEyeParticles)
        .field("divePointParticles", &C::divePointParticles)
        .method("waitForStoryPanel", &C::waitForStoryPanel)
        .method("waitForStoryPanelCO", &C::waitForStoryPanelCO)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("slowTimeOnDeath", &C::slowTimeOnDeath)
        .method("diveParticlesControllerCO", &C::diveParticlesControllerCO)
        .method("Flip", &C::Flip)
        .method("openTheDoor", &C::openTheDoor)
        .method("MeleeAttack", &C::MeleeAttack)
        .method("IceballAttack", &C::IceballAttack)
        .method("spawnSkeletons", &C::spawnSkeletons)
        .method("diveParticlesController", &C::diveParticlesController)
        .method("meleeAttackSFX", &C::meleeAttackSFX)
        .method("rangedAttackStormSFX", &C::rangedAttackStormSFX)
        .method("rangedAttackSFX", &C::rangedAttackSFX)
        .method("dyingSFX", &C::dyingSFX)
        .method("soilBurstSFX", &C::soilBurstSFX);
}

} // namespace game
