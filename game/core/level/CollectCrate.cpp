/*
 * Breaks a struck crate in timed steps: animation, dust and sound at once, soul orbs after 0.3
 * seconds, removal 0.8 seconds later. Two flags track the progress, breaking_ from the first blow
 * and isCollected from the spill, so that repeated blows yield one batch.
 */
#include "game/core/level/CollectCrate.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/level/Spill.h"

namespace game {

ENGINE_REGISTER(CollectCrate)

namespace {
using GameCalls::playSound;
constexpr int kCrateSoulsMin = 1, kCrateSoulsEnd = 5; // 1 to 4
} // namespace

void CollectCrate::start() {
    crateAnim = gameObject().getComponent<engine::Animator>();
}

void CollectCrate::CollectCrateFunction() {
    startRoutine(CollectCrateFunctionCO());
}

Routine CollectCrate::CollectCrateFunctionCO() {
    // A crate already marked as collected spills nothing and is just removed. A blow at 0.5
    // seconds takes this path and would destroy at 1.3, but the first routine has already done so
    // at 1.1.
    if (isCollected) {
        co_await engine::wait(0.8f);
        gameObject().world().destroy(gameObject());
        co_return;
    }
    // A second blow while the crate breaks must not spill a second batch.
    if (breaking_) co_return;
    breaking_ = true;
    crateAnim.call(&engine::Animator::setTrigger, std::string_view("crateDestroy"));
    collectCrateDustEffect.call(&engine::ParticleSystem::play);
    playSound(Sounds::woodBreaking);
    co_await engine::wait(0.3f);

    playSound(Sounds::loot);
    isCollected = true;
    spill(gameObject(), soulPoints, engine::Random::range(kCrateSoulsMin, kCrateSoulsEnd), forceMultiplier,
          soulPointsIns);
    co_await engine::wait(0.8f);
    gameObject().world().destroy(gameObject());
}

// isCollected is a plain field here, so a crate can begin as collected, while breaking is given a
// getter and no setter.
void CollectCrate::reflect(engine::Reflector<CollectCrate>& r) {
    r.field("isCollected", &CollectCrate::isCollected)
        .field("collectCrateDustEffect", &CollectCrate::collectCrateDustEffect)
        .field("crateAnim", &CollectCrate::crateAnim)
        .field("soulPointsIns", &CollectCrate::soulPointsIns)
        .field("healthPointsIns", &CollectCrate::healthPointsIns)
        .field("soulPoints", &CollectCrate::soulPoints)
        .field("healthPoints", &CollectCrate::healthPoints)
        .field("forceMultiplier", &CollectCrate::forceMultiplier)
        .property("breaking", [](const CollectCrate& c) { return c.breaking_; })
        .method("CollectCrateFunction", &CollectCrate::CollectCrateFunction);
}

} // namespace game
