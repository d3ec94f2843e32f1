/*
 * Lifts a skeleton out of the ground, then runs it as a patroller. start() makes the collider a
 * trigger and removes gravity; update() calls rise() until the body reaches its rise point, where
 * rise() restores both and sets skeletonSpawnWakeUp. That flag hands later frames to the AI.
 * Knock-back and death take over in either stage.
 */
#include "game/enemies/undead/SkeletonSpawnController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/level/MoveTowards.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/undead/GrimReaperController.h"
#include "game/enemies/undead/SkeletonController.h"

namespace game {

ENGINE_REGISTER(SkeletonSpawnController)

namespace {
constexpr int kSoilBurstSound = 40;
constexpr float kRiseReach = 0.1f;
constexpr float kAwakeGravity = 10;
} // namespace

// The skeleton's column, but it walks at 2 wherever it is and the Reaper counts its death.
const PatrolValues& SkeletonSpawnController::values() {
    static const PatrolValues v = [] {
        // Works on a copy, so the plain skeleton's table is untouched; whatever is not overridden,
        // such as the health of 50 and the stops, carries over.
        PatrolValues s = SkeletonController::values();
        s.word = "SkeletonSpawn";
        // Replaces the whole group, so the skeleton's outside speed of 6 is not kept but falls
        // back to the type's default.
        s.speeds = {.reset = 2, .chase = 3, .patrol = 2};
        s.patrolSpeed = PatrolSpeedMode::Constant;
        // The death entry is replaced whole too, which is why sound 25 is given again beside the
        // boss's count.
        s.death = {.sound = 25, .count = countForBoss<GrimReaperController::instanceGrimReaper>};
        s.renames = {{{"{w}Dead", "SkeletonSpawnDead"}}};
        return s;
    }();
    return v;
}

void SkeletonSpawnController::awake() {
    instanceSkeletonSpawn = self<SkeletonSpawnController>();
    PatrolEnemyCore::awake();
}

// It climbs through the ground as a ghost; the soil bursts where it starts.
void SkeletonSpawnController::start() {
    PatrolEnemyCore::start();
    // This and the zero gravity last until rise() reverts them on arrival; with gravity on,
    // falling would work against the climb's position steps.
    theCOLSkeletonSpawn.call(&engine::Collider2D::setTrigger, true);
    theRB.call(&engine::RigidBody2D::setGravityScale, 0.0f);
    gameObject().world().instantiate(skeletonSpawnParticles, gameObject().position(),
                                     gameObject().rotation());
    EnemyReach::playSound(kSoilBurstSound);
}

void SkeletonSpawnController::update() {
    // A hit during the climb suspends it: rise() is not called while knockBackCounter is above 0,
    // and it later resumes from wherever the push left the body.
    if (knockBackCounter <= 0 && !dead) {
        if (skeletonSpawnWakeUp) {
            enemyAI();
            trigger(kWakeUpTrigger);
            if (moveCount > 0 && !checkPlayer && !checkPlayerMovement && !checkAttack) patrolStep();
        } else {
            rise();
        }
        // A frame that patrolled has set checkPlayerMovement, so it never also waits.
        if (waitCount > 0 && !checkPlayer && !checkPlayerMovement && !checkAttack) waitStep();
    } else {
        knockBackPush();
    }
    countDownInvincibility();
}

void SkeletonSpawnController::rise() {
    moveSpeed = 0;
    // Without a live rise point the climb cannot finish, so the body stays a weightless trigger
    // and the AI branch stays shut.
    if (!enemy.alive() || !skeletonDivePointUp.alive()) return;
    const Vec2 to = skeletonDivePointUp->position();
    enemy->setPosition(moveTowards(enemy->position(), to, diveSpeed * engine::Time::deltaTime()));
    // With diveSpeed 2 and a frame of 0.02 seconds the step is 0.04: a body 0.13 away ends 0.09
    // away, inside the 0.1 reach, and wakes on that frame.
    if ((enemy->position() - to).length() >= kRiseReach) return;
    skeletonSpawnWakeUp = true;
    theCOLSkeletonSpawn.call(&engine::Collider2D::setTrigger, false);
    theRB.call(&engine::RigidBody2D::setGravityScale, kAwakeGravity);
}

// The swing sounds again if the first play did not take (a list without the entry has none playing).
void SkeletonSpawnController::SkeletonAttackSFX() {
    EnemyReach::playSound(kAttackSound);
    if (!EnemyReach::soundPlaying(kAttackSound)) EnemyReach::playSound(kAttackSound);
}

void SkeletonSpawnController::reflect(engine::Reflector<SkeletonSpawnController>& r) {
    using C = SkeletonSpawnController;
    reflectSkeleton(r);
    r.field("theCOLSkeletonSpawn", &C::theCOLSkeletonSpawn)
        .field("skeletonSpawnWakeUp", &C::skeletonSpawnWakeUp)
        .field("skeletonDivePointUp", &C::skeletonDivePointUp)
        .field("diveSpeed", &C::diveSpeed)
        .field("skeletonSpawnParticles", &C::skeletonSpawnParticles);
}

} // namespace game
