#include "game/enemies/vampires/LadyoftheNightController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/vampires/VampireBatController.h"
#include "game/enemies/vampires/VampireLordControllerVer1.h"

namespace game {

ENGINE_REGISTER(LadyoftheNightController)

namespace {
constexpr int kAttackSound = 42;
constexpr int kDyingSound = 43;
} // namespace

const PatrolValues& LadyoftheNightController::values() {
    static constexpr PatrolValues v{
        .word = "LadyoftheNight",
        .variant = PatrolVariant::Ranged,
        .moveSpeed = 3,
        .thresholds = {20, 17},
        .turnThreshold = 17,
        .health = 35,
        .knockBack = {0.001f, 1},
        .speeds = {.reset = 3, .chase = 4},
        .triggers = {"lady_of_the_night_idle", "lady_of_the_night_walk", "lady_of_the_night_walk",
                     "lady_of_the_night_attack", "", "", "lady_of_the_night_dead"},
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
        .hitAtPoint = true,
        .death = {.sound = -1}, // the dying sound is an event of the death clip
        // She turns only at her turn points and toward the hero, and walks at the speed the last phase left.
        .patrolFacing = PatrolFacing::Never,
        .patrolSpeed = PatrolSpeedMode::Stored,
        .collisionRules = {{{"Other Enemies", publishedOf<VampireLordControllerVer1::instanceVampireLord>,
                             true},
                            {"Other Enemies", publishedOf<VampireBatController::instanceVampireBat>, true}}},
        .renames = {{{"{w}Dead", "LadyoftheNightDead"}}},
    };
    return v;
}

void LadyoftheNightController::awake() {
    instanceLadyoftheNight = self<LadyoftheNightController>();
    PatrolEnemyCore::awake();
}

// The shot itself is silent: the attack clip plays its sound.
void LadyoftheNightController::ShootDarkball() {
    if (darkballGun.alive())
        gameObject().world().instantiate(darkball, darkballGun->position(), darkballGun->rotation());
}

void LadyoftheNightController::LadyoftheNightAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}
void LadyoftheNightController::LadyoftheNightDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}

void LadyoftheNightController::reflect(engine::Reflector<LadyoftheNightController>& r) {
    using C = LadyoftheNightController;
    reflectPatrol(r);
    r.field("darkballGun", &C::darkballGun)
        .field("darkball", &C::darkball)
        .field("attackDamageLadyoftheNight", &C::attackDamageLadyoftheNight)
        .method("ShootDarkball", &C::ShootDarkball)
        .method("LadyoftheNightAttackSFX", &C::LadyoftheNightAttackSFX)
        .method("LadyoftheNightDyingSFX", &C::LadyoftheNightDyingSFX);
}

} // namespace game
