/*
 * Gives the shared patrol code the fire drake's settings and answers the events of its clips with
 * a fireball or a sound. The settings are the common drake values plus one collision rule. Waking
 * publishes the drake, and that published instance is where fireballs later look up their damage.
 */
#include "game/enemies/drakes/FireDrakeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/drakes/DrakeBreath.h"
#include "game/enemies/drakes/IceDrakeController.h"

namespace game {

ENGINE_REGISTER(FireDrakeController)

const PatrolValues& FireDrakeController::values() {
    // The table is built at compile time, before a drake exists, so the rule holds the means of
    // finding the published ice drake, not the drake itself. One of the six rule slots is filled.
    static constexpr PatrolValues v =
        DrakeBreath::values({"FireDrake",
                             {"fire_drake_idle", "fire_drake_walk", "fire_drake_walk", "fire_drake_attack",
                              "", "", "fire_drake_dead"}},
                            0.1f, {{{"Other Enemies", publishedOf<IceDrakeController::instanceIceDrake>}}});
    return v;
}

void FireDrakeController::awake() {
    // A drake that wakes later takes over this slot, and with it the damage of balls already in
    // flight.
    instanceFireDrake = self<FireDrakeController>();
    PatrolEnemyCore::awake();
}

void FireDrakeController::ShootFireball() {
    EnemyReach::shootFrom(gameObject(), fireballGun, fireball);
}

void FireDrakeController::fireDrakeAttackSFX() {
    EnemyReach::playSound(DrakeBreath::kBreathSound);
}

void FireDrakeController::fireDrakeDyingSFX() {
    EnemyReach::playSound(DrakeBreath::kDyingSound);
}

void FireDrakeController::reflect(engine::Reflector<FireDrakeController>& r) {
    using C = FireDrakeController;
    reflectPatrol(r);
    // The name knockbackEffectCo is bound straight to the inherited hitFlashSequence; this class
    // has no method of that name.
    r.field("fireballGun", &C::fireballGun)
        .field("fireball", &C::fireball)
        .field("attackDamageFireDrake", &C::attackDamageFireDrake)
        .method("knockbackEffectCo", &C::hitFlashSequence)
        .method("ShootFireball", &C::ShootFireball)
        .method("fireDrakeAttackSFX", &C::fireDrakeAttackSFX)
        .method("fireDrakeDyingSFX", &C::fireDrakeDyingSFX);
}

} // namespace game
