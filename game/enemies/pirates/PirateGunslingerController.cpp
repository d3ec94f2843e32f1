/*
 * Supplies the data and the two clip events that turn the shared patrol core into a ranged pirate.
 * Patrol behaviour is steered by the table in values(), while the attack clip calls back here to
 * fire and to sound the shot. Waking also publishes the instance, which is where the bullets get
 * their damage from.
 */
#include "game/enemies/pirates/PirateGunslingerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/pirates/PirateCrew.h"

namespace game {

ENGINE_REGISTER(PirateGunslingerController)

namespace {
constexpr int kShotSound = 36;
} // namespace

const PatrolValues& PirateGunslingerController::values() {
    // Being constexpr, the table is built at compile time, so PirateCrew::ranged must stay
    // constexpr and take nothing known only at run time.
    static constexpr PatrolValues v = PirateCrew::ranged({
        .word = "PirateGunslinger",
        .triggers = {"pirate_gunslinger_idle", "pirate_gunslinger_walk", "pirate_gunslinger_walk",
                     "pirate_gunslinger_attack", "", "", "pirate_gunslinger_dead"},
        .thresholds = {20, 17},
        .health = 15,
        .knockBackLength = 0.001f,
        .clearedSound = -1,
        .rules = {},
    });
    return v;
}

void PirateGunslingerController::awake() {
    instancePirateGunslinger = self<PirateGunslingerController>();
    PatrolEnemyCore::awake();
}

// The shot itself is silent; the clip plays the gunshot as its own event.
void PirateGunslingerController::ShootGunslingerBullet() {
    // No damage is passed along: attackDamagePirateGunslinger stays on the controller, and a
    // bullet in flight goes by the published gunslinger.
    PirateCrew::fire(gameObject(), gunslingerGun, gunslingerBullet, gunslingerFireAnim);
}

void PirateGunslingerController::PirateGunslingerAttackSFX() {
    EnemyReach::playSound(kShotSound);
}

void PirateGunslingerController::reflect(engine::Reflector<PirateGunslingerController>& r) {
    using C = PirateGunslingerController;
    reflectPatrol(r);
    r.field("gunslingerGun", &C::gunslingerGun)
        .field("gunslingerBullet", &C::gunslingerBullet)
        .field("gunslingerFireAnim", &C::gunslingerFireAnim)
        .field("attackDamagePirateGunslinger", &C::attackDamagePirateGunslinger)
        .method("knockbackEffectCo", &C::hitFlashSequence)
        .method("ShootGunslingerBullet", &C::ShootGunslingerBullet)
        .method("PirateGunslingerAttackSFX", &C::PirateGunslingerAttackSFX);
}

} // namespace game
