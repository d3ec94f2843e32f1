/*
 * Describes the castle mage to the shared patrol code through one table of values and adds its
 * shot. awake publishes the instance and then runs the patrol core's awake, while animation events
 * fire the darkball and play its sound.
 */
#include "game/enemies/castle/AtraMageController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(AtraMageController)

namespace {
constexpr int kAttackSound = 23;
} // namespace

const PatrolValues& AtraMageController::values() {
    // A hero at 15 is inside the watch distance of 17 but outside the attack distance of 12; after
    // the first turn turnThreshold makes the attack distance 17 and he is shot at. One static
    // table serves all mages, so the returned reference stays valid.
    static constexpr PatrolValues v{
        .word = "AtraMage",
        .variant = PatrolVariant::Ranged,
        .moveSpeed = 3,
        .thresholds = {17, 12},
        .turnThreshold = 17,
        .health = 70,
        .knockBack = {0.001f, 1},
        .speeds = {.reset = 3, .chase = 4},
        .triggers = {"atra_mage_idle", "atra_mage_fly", "atra_mage_fly", "atra_mage_attack", "", "",
                     "atra_mage_dead"},
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
        .hitAtPoint = true,
        .death = {.sound = 24},
        .patrolFacing = PatrolFacing::Never,
        .patrolSpeed = PatrolSpeedMode::Stored,
        .renames = {{{"{w}Dead", "AtraMageDead"}}},
    };
    return v;
}

void AtraMageController::awake() {
    // Published first, so the instance is already set while the core's awake runs.
    instanceAtraMage = self<AtraMageController>();
    PatrolEnemyCore::awake();
}

void AtraMageController::ShootDarkball() {
    EnemyReach::shootFrom(gameObject(), darkballGun, darkballAtraMage);
}

void AtraMageController::AtraMageAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}

void AtraMageController::reflect(engine::Reflector<AtraMageController>& r) {
    using C = AtraMageController;
    reflectPatrol(r);
    r.field("darkballGun", &C::darkballGun)
        .field("darkballAtraMage", &C::darkballAtraMage)
        .field("attackDamageAtraMage", &C::attackDamageAtraMage)
        .method("ShootDarkball", &C::ShootDarkball)
        .method("AtraMageAttackSFX", &C::AtraMageAttackSFX);
}

} // namespace game
