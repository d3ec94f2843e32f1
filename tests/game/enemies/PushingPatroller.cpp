/*
 * Supplies the constant table that turns the shared patrol steps into a pushing patroller, and
 * registers the class with the engine.
 */
#include "PushingPatroller.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"

ENGINE_REGISTER(PushingPatroller)

const game::PatrolValues& PushingPatroller::values() {
    // Static, so the returned reference stays valid. Closer than 3 the patroller pushes itself,
    // gaining 60 * 0.02 = 1.2 of speed per step.
    static constexpr game::PatrolValues v{
        .word = "PushingPatroller",
        .variant = game::PatrolVariant::Pushing,
        .thresholds = {10, 4, 3},
        .turnThreshold = 4,
        .health = 15,
        .knockBack = {0.1f, 2},
        .speeds = {.reset = 4, .chase = 6, .outside = 7, .inner = 2},
        .resets = {.refills = true, .innerRefills = false},
        .push = {60},
        .hitFlash = {.form = game::HitFlashForm::None},
        .patrolSpeed = game::PatrolSpeedMode::Stored,
    };
    return v;
}

void PushingPatroller::reflect(engine::Reflector<PushingPatroller>& r) {
    reflectPatrol(r);
}
