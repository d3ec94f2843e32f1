/*
 * Configures a patrolling shooter and supplies the hooks its animation clips call. values() builds
 * the tuning table the shared patrol code works from, and awake() publishes the instance before
 * that code's own awake runs. Shots and sounds come from animation events, so their timing lies in
 * the clips and not in this code.
 */
#include "game/enemies/undead/NecromancerController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/undead/FrostRegion.h"

namespace game {

ENGINE_REGISTER(NecromancerController)

namespace {
constexpr int kAttackSound = 29;
constexpr int kMoveSound = 39;
constexpr int kRaiseSound = 28;
} // namespace

const PatrolValues& NecromancerController::values() {
    static const PatrolValues v = [] {
        PatrolValues n = FrostRegion::ranged("Necromancer", "NecromancerDead",
                                             {"necromancer_idle", "necromancer_walk", "necromancer_walk",
                                              "necromancer_attack", "", "", "necromancer_dead"},
                                             17, 40, 31);
        // Changes this enemy's own copy of the ranged preset. The animator handle must then be
        // filled by the scene.
        n.fetchAnimator = false;
        return n;
    }();
    return v;
}

void NecromancerController::awake() {
    instanceNecromancer = self<NecromancerController>();
    PatrolEnemyCore::awake();
}

Routine NecromancerController::knockbackEffectCo() {
    return hitFlashSequence();
}

void NecromancerController::ShootIceball() {
    // Without a live muzzle there is no position or rotation to give the iceball, so the event
    // passes without a shot.
    if (!iceballGun.alive()) return;
    gameObject().world().instantiate(iceball, iceballGun->position(), iceballGun->rotation());
}

void NecromancerController::NecromancerAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}

void NecromancerController::NecromancerMoveSFX() {
    // Walking repeats for as long as it patrols, so its sound depends on the hero being near; the
    // attack and raising sounds have no such test.
    if (FrostRegion::heroWithinHearing(enemy)) EnemyReach::playSound(kMoveSound);
}

void NecromancerController::NecromancerSWUSFX() {
    EnemyReach::playSound(kRaiseSound);
}

void NecromancerController::reflect(engine::Reflector<NecromancerController>& r) {
    using C = NecromancerController;
    reflectPatrol(r);
    r.field("iceballGun", &C::iceballGun)
        .field("iceball", &C::iceball)
        .field("attackDamageNecromancer", &C::attackDamageNecromancer)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("ShootIceball", &C::ShootIceball)
        .method("NecromancerAttackSFX", &C::NecromancerAttackSFX)
        .method("NecromancerMoveSFX", &C::NecromancerMoveSFX)
        .method("NecromancerSWUSFX", &C::NecromancerSWUSFX);
}

} // namespace game
