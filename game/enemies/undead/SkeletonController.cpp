/*
 * Runs the melee skeleton from its raising through patrol, chase and attack. Each frame update()
 * either lets the AI and patrol act or, during knock-back or after death, leaves the body to
 * knockBackPush(). The shared patrol code takes its speeds, clip names and stopping states from
 * values().
 */
#include "game/enemies/undead/SkeletonController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/undead/FrostRegion.h"

namespace game {

ENGINE_REGISTER(SkeletonController)

namespace {
constexpr const char* kWakeUpPrepState = "Skeleton_Wake_Up_Prep";
} // namespace

const PatrolValues& SkeletonController::values() {
    // SkeletonSpawnController copies this table and overrides parts of it, so a change here to
    // health, thresholds, stops or triggers reaches the raised skeleton too.
    static const PatrolValues v{
        .word = "Skeleton",
        .variant = PatrolVariant::Melee,
        .moveSpeed = 2,
        .times = {},
        .thresholds = {15, 1.5f},
        .turnThreshold = 1.5f,
        .health = 50,
        .knockBack = {0.15f, 0.7f},
        .speeds = {.reset = 2, .chase = 3, .outside = 6},
        .stops = {.patrol = {"Skeleton_Attack", "Skeleton_Wake_Up"},
                  .chase = {"Skeleton_Attack", "Skeleton_Wake_Up"}},
        .triggers = {"skeleton_idle", "skeleton_walk", "skeleton_walk", "skeleton_attack", "", "",
                     "skeleton_dead"},
        .hitFlash = FrostRegion::kHitFlash,
        .death = {.sound = 25},
        // Beyond a turn point it does not turn: only the turn tests bring it back.
        .patrolFacing = PatrolFacing::Never,
        .patrolSpeed = PatrolSpeedMode::ZeroWhileStopped,
        .collisionRules = FrostRegion::collisionRules(),
        .renames = {{{"{w}Dead", "SkeletonDead"}}},
    };
    return v;
}

void SkeletonController::awake() {
    instanceSkeleton = self<SkeletonController>();
    PatrolEnemyCore::awake();
}

void SkeletonController::start() {
    PatrolEnemyCore::start();
    // Applies only when the prep state is already playing; in another state the velocity left by
    // the base start stands.
    if (animInState(kWakeUpPrepState)) setVelocity({0, 0});
    // Set without waiting for the wake-up clip to end, so the AI branch of update() is open from
    // here on.
    skeletonWakeUp = true;
}

// The wake-up trigger follows every AI step, so the raising animation plays on before anything moves it.
void SkeletonController::update() {
    if (knockBackCounter <= 0 && !dead && skeletonWakeUp) {
        enemyAI();
        trigger(kWakeUpTrigger);
        patrolOrWait();
    } else {
        knockBackPush();
    }
    // Stands outside both branches, so invincibility also runs down during knock-back.
    countDownInvincibility();
}

void SkeletonController::SkeletonAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}

void SkeletonController::reflect(engine::Reflector<SkeletonController>& r) {
    using C = SkeletonController;
    // The strike fields are named from `word` in values(): "attackPoint{W}" becomes
    // attackPointSkeleton, so changing the word renames them.
    reflectSkeleton(r);
    r.field("skeletonWakeUp", &C::skeletonWakeUp);
}

} // namespace game
