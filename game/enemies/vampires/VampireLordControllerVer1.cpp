#include "game/enemies/vampires/VampireLordControllerVer1.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/vampires/LadyoftheNightController.h"
#include "game/enemies/vampires/VampireBatController.h"

namespace game {

ENGINE_REGISTER(VampireLordControllerVer1)

namespace {
constexpr int kMoveSound = 45;
constexpr int kAttackSound = 44;
constexpr int kDyingSound = 19;
} // namespace

const PatrolValues& VampireLordControllerVer1::values() {
    static constexpr PatrolValues v{
        .word = "VampireLord",
        .variant = PatrolVariant::Pushing,
        .thresholds = {10, 3, 1.5f},
        .turnThreshold = 3,
        .attackTurnThreshold = 2,
        .health = 40,
        .knockBack = {0.1f, 2},
        .waitToDisable = 5,
        .speeds = {.reset = 4, .chase = 6, .outside = 7, .inner = 2},
        .stops = {.chase = {"Vampire_Lord_Attack"}},
        .resets = {.refills = false, .innerRefills = true},
        .push = {3, true}, // a flat amount each frame, whatever the frame time
        .triggers = {"vampire_lord_idle", "vampire_lord_idle", "vampire_lord_fast_move",
                     "vampire_lord_attack", "", "", "vampire_lord_dead"},
        .hitFlash = {.form = HitFlashForm::OnKnockBack, .begin = "DE Pirate Looter"},
        .hitAtPoint = true,
        .death = {.sound = -1}, // the dying sound is an event of the death clip
        .patrolSpeed = PatrolSpeedMode::Stored,
        .collisionRules = {{{"Other Enemies", publishedOf<VampireBatController::instanceVampireBat>, true},
                            {"Ranged Enemies", publishedOf<LadyoftheNightController::instanceLadyoftheNight>,
                             true}}},
        .renames = {{{"{w}Dead", "GrayWolfDead"}}},
    };
    return v;
}

void VampireLordControllerVer1::awake() {
    instanceVampireLord = self<VampireLordControllerVer1>();
    PatrolEnemyCore::awake();
}

void VampireLordControllerVer1::VampireLordAttack() {
    if (EnemyReach::strikeFindsHero(attackPointVampireLord, attackRangeVampireLord, playerLayersVampireLord))
        EnemyReach::hurtHeroMelee(attackDamageVampireLord);
}

void VampireLordControllerVer1::VampireLordMoveSFX() {
    EnemyReach::playSound(kMoveSound);
}
void VampireLordControllerVer1::VampireLordAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}
void VampireLordControllerVer1::VampireLordDyingSFX() {
    EnemyReach::playSound(kDyingSound);
}

void VampireLordControllerVer1::reflect(engine::Reflector<VampireLordControllerVer1>& r) {
    using C = VampireLordControllerVer1;
    reflectPatrol(r);
    r.field("attackPointVampireLord", &C::attackPointVampireLord)
        .field("attackRangeVampireLord", &C::attackRangeVampireLord)
        .field("playerLayersVampireLord", &C::playerLayersVampireLord)
        .field("attackDamageVampireLord", &C::attackDamageVampireLord)
        .method("VampireLordAttack", &C::VampireLordAttack)
        .method("VampireLordMoveSFX", &C::VampireLordMoveSFX)
        .method("VampireLordAttackSFX", &C::VampireLordAttackSFX)
        .method("VampireLordDyingSFX", &C::VampireLordDyingSFX);
}

} // namespace game
