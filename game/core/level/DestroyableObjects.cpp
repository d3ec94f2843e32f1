/*
 * Breaks a crate or an egg once, then removes it. The kind is found by comparing the object's own
 * animator with four references, and the match picks the routine. Eggs count as objective enemies
 * and lower LevelManager's Enemies; crates do not.
 */
#include "game/core/level/DestroyableObjects.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/level/LevelManager.h"

namespace game {

ENGINE_REGISTER(DestroyableObjects)

namespace {
using GameCalls::playSound;
} // namespace

void DestroyableObjects::destroyObject() {
    // Breaks once: a second blow while the break plays must not count an egg twice.
    if (broken_) return;
    const Handle<engine::Animator> own = gameObject().getComponent<engine::Animator>();
    // Without an animator the kind is unknown, and an empty handle could match a reference that
    // was left unset. Returning before broken_ is set lets a later blow try again.
    if (own.empty()) return;
    broken_ = true;
    if (own == animDestCrates) startRoutine(destroyObjectCO());
    if (own == animDestDragonEgg) startRoutine(destroyDragonEgg());
    if (own == animIceDrakeEgg) startRoutine(destroyIceDrakeEgg());
    if (own == animFireDrakeEgg) startRoutine(destroyFireDrakeEgg());
}

Routine DestroyableObjects::destroyObjectCO() {
    animDestCrates.call(&engine::Animator::setTrigger, std::string_view("crateDestroy"));
    breakEffect.call(&engine::ParticleSystem::play);
    playSound(Sounds::woodBreaking);
    co_await engine::wait(1.5f);
    gameObject().world().destroy(gameObject());
}

// A plain function, not a coroutine: it hands on the routine made by destroyEgg for startRoutine
// to run.
Routine DestroyableObjects::destroyDragonEgg() {
    return destroyEgg(animDestDragonEgg, "open_Dragon_Egg");
}
// The trigger's first letter after "open_" is the dotless ı.
Routine DestroyableObjects::destroyIceDrakeEgg() {
    return destroyEgg(animIceDrakeEgg, "open_\u0131ce_dragon_egg");
}
Routine DestroyableObjects::destroyFireDrakeEgg() {
    return destroyEgg(animFireDrakeEgg, "open_fire_dragon_egg");
}

// Both parameters are taken by value so that the coroutine keeps its own copies; the string built
// from the caller's literal is a temporary.
Routine DestroyableObjects::destroyEgg(Handle<engine::Animator> anim, std::string trigger) {
    // Counted at once, before the one second of effects: with Enemies at 1, the exit can open
    // while the last egg is still breaking.
    if (LevelManager::instance.alive()) LevelManager::instance->Enemies -= 1;
    anim.call(&engine::Animator::setTrigger, trigger);
    breakEffect.call(&engine::ParticleSystem::stop);
    playSound(Sounds::magicBurst);
    co_await engine::wait(0.5f);
    playSound(Sounds::objectiveGained);
    co_await engine::wait(0.5f);
    gameObject().world().destroy(gameObject());
}

void DestroyableObjects::reflect(engine::Reflector<DestroyableObjects>& r) {
    r.field("animDestCrates", &DestroyableObjects::animDestCrates)
        .field("animDestDragonEgg", &DestroyableObjects::animDestDragonEgg)
        .field("animIceDrakeEgg", &DestroyableObjects::animIceDrakeEgg)
        .field("animFireDrakeEgg", &DestroyableObjects::animFireDrakeEgg)
        .field("breakEffect", &DestroyableObjects::breakEffect)
        .property("broken", [](const DestroyableObjects& d) { return d.broken_; })
        .method("destroyObject", &DestroyableObjects::destroyObject);
}

} // namespace game
