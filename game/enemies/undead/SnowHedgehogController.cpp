/*
 * Sets up a patrolling shooter that also hurts on touch. values() takes the shared ranged preset
 * and adds contact damage and collision rules, and the patrol code works from the result.
 * Animation events call ShootSnowSpike() and the attack sound, so the clip decides when a volley
 * leaves.
 */
#include "game/enemies/undead/SnowHedgehogController.h"

#include <initializer_list>

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"
#include "game/enemies/base/EnemyReach.h"
#include "game/enemies/undead/FrostRegion.h"

namespace game {

ENGINE_REGISTER(SnowHedgehogController)

namespace {
constexpr int kAttackSound = 38;
} // namespace

const PatrolValues& SnowHedgehogController::values() {
    static const PatrolValues v = [] {
        PatrolValues h =
            FrostRegion::ranged("SnowHedgehog", "SnowHedgehogDead",
                                {"snow_hedgehog_idle", "snow_hedgehog_walk", "snow_hedgehog_walk",
                                 "snow_hedgehog_attack", "", "", "snow_hedgehog_dead"},
                                15, 45, 37);
        // Contact costs 1 on entry only: a hero who stays pressed against it is not pricked again
        // until that contact ends and a new one begins.
        h.contact = {ContactDamage::OnEntry, 1};
        h.collisionRules = FrostRegion::collisionRules();
        return h;
    }();
    return v;
}

void SnowHedgehogController::awake() {
    // Published before the base awake, as the other enemies here do.
    instanceSnowHedgehog = self<SnowHedgehogController>();
    PatrolEnemyCore::awake();
}

Routine SnowHedgehogController::knockbackEffectCo() {
    return hitFlashSequence();
}

// The muzzles' rotations fan the five spikes out.
void SnowHedgehogController::ShootSnowSpike() {
    // The list holds pointers to the members, so no handle is copied. A further muzzle needs an
    // entry here as well as a field in reflect(), or it will not fire.
    for (const Handle<Object>* gun :
         {&iceSpikeGun0, &iceSpikeGun1, &iceSpikeGun2, &iceSpikeGun3, &iceSpikeGun4})
        EnemyReach::shootFrom(gameObject(), *gun, iceSpike);
}

void SnowHedgehogController::SnowHedgehogAttackSFX() {
    EnemyReach::playSound(kAttackSound);
}

void SnowHedgehogController::reflect(engine::Reflector<SnowHedgehogController>& r) {
    using C = SnowHedgehogController;
    reflectPatrol(r);
    r.field("iceSpikeGun0", &C::iceSpikeGun0)
        .field("iceSpikeGun1", &C::iceSpikeGun1)
        .field("iceSpikeGun2", &C::iceSpikeGun2)
        .field("iceSpikeGun3", &C::iceSpikeGun3)
        .field("iceSpikeGun4", &C::iceSpikeGun4)
        .field("iceSpike", &C::iceSpike)
        .field("attackDamageSnowHedgehog", &C::attackDamageSnowHedgehog)
        .method("knockbackEffectCo", &C::knockbackEffectCo)
        .method("ShootSnowSpike", &C::ShootSnowSpike)
        .method("SnowHedgehogAttackSFX", &C::SnowHedgehogAttackSFX);
}

} // namespace game
