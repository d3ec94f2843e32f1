/*
 * Configures the rock drake as a pushing patroller and answers the events of its clips with a bite
 * or a sound. The movement and the phases run in the shared patrol code, which takes its numbers
 * from the table here. Waking publishes the drake before the shared awake runs.
 */
#include "game/enemies/drakes/RockDrakeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Sounds.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/drakes/FireDrakeController.h"
#include "game/enemies/drakes/IceDrakeController.h"

namespace game {

ENGINE_REGISTER(RockDrakeController)

namespace {
constexpr int kGroanSound = 28;
// Holds the same number as DrakeBreath::kDyingSound but is a separate constant, so changing one
// leaves the other as it was.
constexpr int kDyingSound = 27;
} // namespace

const PatrolValues& RockDrakeController::values() {
    // One constant table serves all rock drakes, so nothing that differs between two of them can
    // live here. Unlike the fire and ice drakes, this one has a knock-back trigger and names a
    // state for its hit flash. Its two collision rules complete the set among the drakes: the fire
    // drake's table names the ice drake, this one names both, and the ice drake's names none. Each
    // pair is thus listed once, and dropping a rule here leaves its pair without one.
    static constexpr PatrolValues v{
        .word = "RockDrake",
        .variant = PatrolVariant::Pushing,
        .times = {},
        .thresholds = {10, 4, 3},
        .turnThreshold = 4,
        .health = 15,
        .knockBack = {0.1f, 2},
        .speeds = {.reset = 4, .chase = 6, .outside = 7, .inner = 2},
        .stops = {.chase = {"Rock_Drake_Attack"}},
        .resets = {.refills = true, .innerRefills = false},
        .push = {60},
        .triggers = {"rock_drake_idle", "rock_drake_walk", "rock_drake_walk", "rock_drake_attack", "",
                     "rock_drake_knockback", "rock_drake_dead"},
        .hitFlash = {.state = "Rock_Drake_Knockback", .begin = "DE Drakes"},
        .hitAtPoint = true,
        // Its hide hurts while the hero stays against it; the hero's own guards set the rate.
        .contact = {ContactDamage::PerStep, 1},
        // The dying sound is an event of the death clip.
        .death = {.sound = -1, .logs = true},
        .patrolSpeed = PatrolSpeedMode::Stored,
        .collisionRules = {{{"Other Enemies", publishedOf<FireDrakeController::instanceFireDrake>},
                            {"Other Enemies", publishedOf<IceDrakeController::instanceIceDrake>}}},
    };
    return v;
}

void RockDrakeController::awake() {
    instanceRockDrake = self<RockDrakeController>();
    PatrolEnemyCore::awake();
}

void RockDrakeController::RockDrakeAttack() {
    // The hero is looked for at the moment the clip raises the event, so one who has left the
    // bite's reach by then takes no bite damage.
    if (EnemyReach::strikeFindsHero(attackPointRockDrake, attackRangeRockDrake, playerLayersRockDrake))
        EnemyReach::hurtHeroMelee(attackDamageRockDrake);
}

void RockDrakeController::rockDrakeGroanSFX() {
    EnemyReach::playSound(kGroanSound);
}
// Called from the death clip, which is why the table's death entry carries -1 as its sound.
void RockDrakeController::rockDrakeDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}
void RockDrakeController::rockDrakeFootstepsSFX() {
    EnemyReach::playSound(Sounds::footstep);
}

void RockDrakeController::reflect(engine::Reflector<RockDrakeController>& r) {
    using C = RockDrakeController;
    reflectPatrol(r);
    r.field("attackPointRockDrake", &C::attackPointRockDrake)
        .field("attackRangeRockDrake", &C::attackRangeRockDrake)
        .field("playerLayersRockDrake", &C::playerLayersRockDrake)
        .field("attackDamageRockDrake", &C::attackDamageRockDrake)
        .method("RockDrakeAttack", &C::RockDrakeAttack)
        .method("rockDrakeGroanSFX", &C::rockDrakeGroanSFX)
        .method("rockDrakeDyingSFX", &C::rockDrakeDyingSFX)
        .method("rockDrakeFootstepsSFX", &C::rockDrakeFootstepsSFX);
}

} // namespace game
