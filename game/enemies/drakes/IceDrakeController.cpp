/*
 * Gives the shared patrol code the ice drake's settings and answers the events of its clips with
 * an iceball or a sound. Sounds and most settings come from DrakeBreath, so a change there reaches
 * the fire drake too. Waking publishes the drake, which is where iceballs look up their damage.
 */
#include "game/enemies/drakes/IceDrakeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/drakes/DrakeBreath.h"

namespace game {

ENGINE_REGISTER(IceDrakeController)

const PatrolValues& IceDrakeController::values() {
    // The knock-back of 0.001 is far below the 0.017 seconds of a frame at 60 frames a second, so
    // it is over by the next one. The rules argument is left out and defaults to none; the pair of
    // fire and ice drake is covered by the fire drake's table.
    static constexpr PatrolValues v =
        DrakeBreath::values({"IceDrake",
                             {"ice_drake_idle", "ice_drake_walk", "ice_drake_walk", "ice_drake_attack", "",
                              "", "ice_drake_dead"}},
                            0.001f);
    return v;
}

void IceDrakeController::awake() {
    // The drake that woke last holds this slot.
    instanceIceDrake = self<IceDrakeController>();
    PatrolEnemyCore::awake();
}

void IceDrakeController::ShootIceball() {
    EnemyReach::shootFrom(gameObject(), iceballGun, iceball);
}

void IceDrakeController::iceDrakeAttackSFX() {
    EnemyReach::playSound(DrakeBreath::kBreathSound);
}

void IceDrakeController::iceDrakeDyingSFX() {
    EnemyReach::playSound(DrakeBreath::kDyingSound);
}

void IceDrakeController::reflect(engine::Reflector<IceDrakeController>& r) {
    using C = IceDrakeController;
    reflectPatrol(r);
    r.field("iceballGun", &C::iceballGun)
        .field("iceball", &C::iceball)
        .field("attackDamageIceDrake", &C::attackDamageIceDrake)
        .method("knockbackEffectCo", &C::hitFlashSequence)
        .method("ShootIceball", &C::ShootIceball)
        .method("iceDrakeAttackSFX", &C::iceDrakeAttackSFX)
        .method("iceDrakeDyingSFX", &C::iceDrakeDyingSFX);
}

} // namespace game
