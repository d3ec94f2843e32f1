/*
 * Drives a goblin archer from one constant table that the shared patrol core reads, and adds only
 * what the core lacks: the shot and two sounds. The core picks the moves and fires the animator
 * triggers; the clips then call back by event name into ShootArrow and the two SFX methods. An
 * arrow therefore leaves when the clip reaches its event, not when the attack begins.
 */
#include "game/enemies/orcs/GoblinArcherController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(GoblinArcherController)

namespace {
constexpr int kReleaseSound = 24;
constexpr int kDyingSound = 27;
} // namespace

// One table serves all archers: it is a static constant, so the returned reference stays valid and
// nothing in it can hold the state of a single goblin.
const PatrolValues& GoblinArcherController::values() {
    // No knock-back at all: no counter gates its AI and no force pushes it, alive or dead.
    static constexpr PatrolValues v{
        .word = "GoblinArcher",
        .variant = PatrolVariant::Ranged,
        .moveSpeed = 0,
        .thresholds = {20, 17},
        .turnThreshold = 17,
        .health = 50,
        .knockBack = {-1, 0},
        .triggers = {.wait = "goblin_archer_idle",
                     .patrol = "goblin_archer_walk",
                     .chase = "goblin_archer_walk",
                     .attack = "goblin_archer_attack",
                     .knockBack = "",
                     .death = "goblin_archer_dead"},
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
        .death = {.sound = -1},
        .patrolFacing = PatrolFacing::EveryStep,
        .patrolSpeed = PatrolSpeedMode::Stored,
        .renames = {{{"{w}Dead", "GoblinArcherDead"}}},
    };
    return v;
}

// With several archers awake, the published instance is the one that woke last.
void GoblinArcherController::awake() {
    instanceGoblinArcher = self<GoblinArcherController>();
    PatrolEnemyCore::awake();
}

void GoblinArcherController::ShootArrow() {
    EnemyReach::shootFrom(gameObject(), bowGun, poisonArrow);
}

void GoblinArcherController::GoblinArcherReleaseSFX() {
    EnemyReach::playSound(kReleaseSound);
}

// The table's death sound is -1, none, so the dying clip has to ask for it here.
void GoblinArcherController::GoblinArcherDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}

void GoblinArcherController::reflect(engine::Reflector<GoblinArcherController>& r) {
    using C = GoblinArcherController;
    // The shared fields come first; the strings below are the names that data and clips look up,
    // so they must outlive any C++ rename.
    reflectPatrol(r);
    r.field("bowGun", &C::bowGun)
        .field("poisonArrow", &C::poisonArrow)
        .field("attackDamageGoblinArcher", &C::attackDamageGoblinArcher)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("ShootArrow", &C::ShootArrow)
        .method("GoblinArcherReleaseSFX", &C::GoblinArcherReleaseSFX)
        .method("GoblinArcherDyingSFX", &C::GoblinArcherDyingSFX);
}

} // namespace game
