/*
 * Adds a bomb throw to the shared patrol behaviour, which is tuned by the table in values().
 * ShootBomb starts ShootBombCO, which shows the bomb in the hand, lights it and finally swaps it
 * for a real one. The hand bomb is one object switched on and off, while realBomb is a prefab
 * spawned anew for each throw.
 */
#include "game/enemies/pirates/PirateFirebugController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Sounds.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/drakes/IceDrakeController.h"
#include "game/enemies/pirates/PirateCrew.h"

namespace game {

ENGINE_REGISTER(PirateFirebugController)

namespace {
constexpr int kThrowSound = 37;
constexpr int kFuseSound = 38;
constexpr float kShowBomb = 0.5f;
constexpr float kLitFuse = 0.9f;
} // namespace

// Its turn threshold (17) is above its watch distance (10): after its first turn it no longer chases and
// throws from anywhere within 17.
const PatrolValues& PirateFirebugController::values() {
    static constexpr PatrolValues v = PirateCrew::ranged({
        .word = "PirateFirebug",
        .triggers = {"pirate_firebug_idle", "pirate_firebug_walk", "pirate_firebug_walk",
                     "pirate_firebug_attack", "", "", "pirate_firebug_dead"},
        .thresholds = {10, 7},
        .health = 10,
        .knockBackLength = 0.1f,
        .clearedSound = Sounds::objectiveGained,
        .rules = {{{"Other Enemies", publishedOf<IceDrakeController::instanceIceDrake>}}},
    });
    return v;
}

void PirateFirebugController::awake() {
    instancePirateFirebug = self<PirateFirebugController>();
    // This override replaces the base awake, so the shared set-up has to be called explicitly.
    PatrolEnemyCore::awake();
}

void PirateFirebugController::ShootBomb() {
    startRoutine(ShootBombCO());
}

// Counted from the start: the bomb shows at 0 s, sparkle and fuse sound follow at 0.5 s, and the
// real bomb appears at 0.5 + 0.9 = 1.4 s.
Routine PirateFirebugController::ShootBombCO() {
    bomb.call(&Object::setActive, true);
    co_await engine::wait(kShowBomb);
    bombSparkle.call(&Object::setActive, true);
    EnemyReach::playSound(kFuseSound);
    co_await engine::wait(kLitFuse);
    // The hand bomb supplies the position and rotation, so without it no real bomb is spawned.
    if (bomb.alive()) gameObject().world().instantiate(realBomb, bomb->position(), bomb->rotation());
    bomb.call(&Object::setActive, false);
    bombSparkle.call(&Object::setActive, false);
}

void PirateFirebugController::pirateFirebugThrowsBombSFX() {
    EnemyReach::playSound(kThrowSound);
}

void PirateFirebugController::pirateFirebugDyingSFX() {
    EnemyReach::playSound(Sounds::humanoidDeath);
}

void PirateFirebugController::reflect(engine::Reflector<PirateFirebugController>& r) {
    using C = PirateFirebugController;
    // Registers the shared patrol members; of those below, knockbackEffectCo is the reflected name
    // of hitFlashSequence.
    reflectPatrol(r);
    r.field("bomb", &C::bomb)
        .field("realBomb", &C::realBomb)
        .field("attackDamagePirateFirebug", &C::attackDamagePirateFirebug)
        .field("bombSparkle", &C::bombSparkle)
        .method("knockbackEffectCo", &C::hitFlashSequence)
        .method("ShootBomb", &C::ShootBomb)
        .method("ShootBombCO", &C::ShootBombCO)
        .method("pirateFirebugThrowsBombSFX", &C::pirateFirebugThrowsBombSFX)
        .method("pirateFirebugDyingSFX", &C::pirateFirebugDyingSFX);
}

} // namespace game
