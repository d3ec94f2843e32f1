/*
 * Handles both opening a chest and collecting the orbs that come out of it. CollectChest updates
 * the level's counters and spills orbs, while trigger and collision contacts both lead to take,
 * which credits the hero and removes the orb. The isCollected flag is shared by both paths and
 * makes each pickup pay once.
 */
#include "game/core/level/PickUp.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/Spill.h"
#include "game/core/presentation/UIController.h"

namespace game {

ENGINE_REGISTER(PickUp)

namespace {
constexpr int kChestSoulsMin = 5, kChestSoulsEnd = 10;  // 5 to 9
constexpr int kChestHeartsMin = 0, kChestHeartsEnd = 2; // 0 or 1
} // namespace

void PickUp::CollectChest() {
    if (isCollected) return;
    // Set before anything is spilled or counted, so another call finds the chest already spent.
    isCollected = true;
    chestAnim.call(&engine::Animator::setTrigger, std::string_view("chestOpen"));
    chestParticleEffect.call(&engine::ParticleSystem::stop);
    if (const auto& level = LevelManager::instance; level.alive()) {
        // One counter rises as the other falls: opening one chest takes chestsCollected from 0 to
        // 1 and Chests from 3 to 2.
        level->chestsCollected += 1;
        level->Chests -= 1;
    }
    // With an empty orb prefab spill returns at once, so the chest still counts as opened but
    // yields no orbs of that kind.
    spill(gameObject(), soulPoints, engine::Random::range(kChestSoulsMin, kChestSoulsEnd), forceMultiplier,
          soulPointsIns);
    spill(gameObject(), healthPoints, engine::Random::range(kChestHeartsMin, kChestHeartsEnd),
          forceMultiplier, healthPointsIns);
}

void PickUp::onTriggerEnter2D(engine::Collider2D& other) {
    take(other.gameObject());
}

void PickUp::onCollisionEnter2D(engine::Collision2D& c) {
    take(c.gameObject());
}

void PickUp::take(Object& other) {
    // An orb can touch the hero through a trigger and a collision in the same frame, before it is
    // removed; the flag lets only the first contact count.
    if (other.tag != "Brannok" || isCollected) return;
    if (isSoulPoint) {
        if (LevelManager::instance.alive()) LevelManager::instance->soulPointsCollected += 1;
        GameCalls::playSound(Sounds::soulPoint);
        isCollected = true;
        vanish();
        // Comes after the counter has been raised, so the display is refreshed when the new total
        // is in place.
        UIController::instance.call(&UIController::UpdateSoulPointsCount);
    }
    if (isHeal) {
        // Leaving early keeps isCollected false, so a later contact can still use the heart.
        const auto& health = PlayerHealthController::instance;
        // At full health the heart stays where it lies, for later.
        if (!health.alive() || health->currentHealth == health->maxHealth) return;
        health->HealPlayer();
        GameCalls::playSound(Sounds::heart);
        isCollected = true;
        vanish();
    }
}

void PickUp::vanish() {
    engine::World& world = gameObject().world();
    // Destruction waits for the end of the frame, which is why the position and rotation can still
    // be read below for the effect.
    world.destroy(gameObject());
    if (!pickupEffect.empty())
        world.instantiate(pickupEffect, gameObject().position(), gameObject().rotation());
}

void PickUp::reflect(engine::Reflector<PickUp>& r) {
    r.field("isSoulPoint", &PickUp::isSoulPoint)
        .field("isHeal", &PickUp::isHeal)
        .field("isCollected", &PickUp::isCollected)
        .field("pickupEffect", &PickUp::pickupEffect)
        .field("chestAnim", &PickUp::chestAnim)
        .field("chestParticleEffect", &PickUp::chestParticleEffect)
        .field("soulPointsIns", &PickUp::soulPointsIns)
        .field("healthPointsIns", &PickUp::healthPointsIns)
        .field("soulPoints", &PickUp::soulPoints)
        .field("healthPoints", &PickUp::healthPoints)
        .field("forceMultiplier", &PickUp::forceMultiplier)
        .method("CollectChest", &PickUp::CollectChest);
}

} // namespace game
