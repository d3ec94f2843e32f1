/*
 * Gives the shared patrol core the table for the giant, a patroller of the pushing variant, and
 * adds a strike that shoves the hero as well as hurting him. The attack clip has two events: one
 * plays the attack sound whatever happens, the other strikes and goes on to the blow sound and the
 * shove only after a hit. Waking publishes the giant before the core's own awake runs.
 */
#include "game/enemies/undead/IceGiantController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/undead/FrostRegion.h"

namespace game {

ENGINE_REGISTER(IceGiantController)

namespace {
constexpr int kAttackSound = 23;
constexpr int kBlowSound = 36;
// Used for both entries of `stops`. The attack trigger in the table has the same words in small
// letters but is a separate string.
constexpr const char* kAttackState = "Ice_Giant_Attack";
} // namespace

const PatrolValues& IceGiantController::values() {
    // const and not constexpr, because FrostRegion::collisionRules() is an ordinary function that
    // runs when the table is first asked for. The one table serves every giant, so nothing
    // belonging to a single giant can go in it.
    static const PatrolValues v{
        .word = "IceGiant",
        .variant = PatrolVariant::Pushing,
        .moveSpeed = 2,
        .times = {},
        .thresholds = {5, 3, 2.5f},
        .turnThreshold = 3,
        .health = 55,
        .knockBack = {0.15f, 0.7f},
        .speeds = {.reset = 2, .chase = 3, .outside = 6, .inner = 2},
        .stops = {.patrol = {kAttackState}, .chase = {kAttackState}},
        .resets = {.refills = true, .innerRefills = false, .innerTurns = false},
        .push = {.increment = 60, .perFrame = false},
        .triggers = {"ice_giant_idle", "ice_giant_walk", "ice_giant_walk", "ice_giant_attack", "", "",
                     "ice_giant_dead"},
        .hitFlash = FrostRegion::kHitFlash,
        .death = {.sound = 19},
        .patrolSpeed = PatrolSpeedMode::ZeroWhileStopped,
        .collisionRules = FrostRegion::collisionRules(),
        .renames = {{{"{w}Dead", "IceGiantDead"}}},
    };
    return v;
}

void IceGiantController::awake() {
    instanceIceGiant = self<IceGiantController>();
    PatrolEnemyCore::awake();
}

Routine IceGiantController::knockbackEffectCo() {
    return hitFlashSequence();
}

void IceGiantController::applyForceToThePlayer() {
    const auto& hero = PlayerController::instance;
    // Without a published hero the shove is dropped.
    if (hero.empty()) return;
    // An impulse changes the velocity in one go, which suits a call made once per landed blow; it
    // is not meant to be repeated every frame.
    hero->theRB.call(&engine::RigidBody2D::addForce, applyForce, engine::ForceMode::Impulse);
}

// One blow is one hit, as with every strike: the hero's several colliders do not multiply it.
void IceGiantController::IceGiantAttack() {
    if (!EnemyReach::strikeHero(attackPointIceGiant, attackRangeIceGiant, playerLayersIceGiant,
                                attackDamageIceGiant))
        return;
    EnemyReach::playSound(kBlowSound);
    applyForceToThePlayer();
}

void IceGiantController::IceGiantAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}

void IceGiantController::reflect(engine::Reflector<IceGiantController>& r) {
    using C = IceGiantController;
    // Registers what all patrollers share; the chain after it adds only the giant's own members.
    reflectPatrol(r);
    r.field("applyForce", &C::applyForce)
        .field("attackPointIceGiant", &C::attackPointIceGiant)
        .field("attackRangeIceGiant", &C::attackRangeIceGiant)
        .field("playerLayersIceGiant", &C::playerLayersIceGiant)
        .field("attackDamageIceGiant", &C::attackDamageIceGiant)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("applyForceToThePlayer", &C::applyForceToThePlayer)
        .method("IceGiantAttack", &C::IceGiantAttack)
        .method("IceGiantAttackSFX", &C::IceGiantAttackSFX);
}

} // namespace game
