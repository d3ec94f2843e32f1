#include "game/enemies/undead/SkeActivationController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"

namespace game {

ENGINE_REGISTER(SkeActivationController)

void SkeActivationController::awake() {
    instanceSkeActController = self<SkeActivationController>();
}

void SkeActivationController::onTriggerEnter2D(engine::Collider2D& other) {
    // The latch is not cleared here, so leaving and re-entering before the zone goes starts no
    // second raising.
    if (other.gameObject().tag != "Brannok" || checkSkeletonActivation) return;
    startRoutine(skeletonActivationCO());
    engine::Log::info("Skeleton Activated");
    checkSkeletonActivation = true;
}

Routine SkeActivationController::skeletonActivationCO() {
    // Each handle is tested separately: without a live necromancer the gesture is lost, but the
    // skeleton still wakes.
    if (theNecromancer.alive())
        if (auto a = theNecromancer->getComponent<engine::Animator>(); a.alive())
            a->setTrigger("necromancer_wake_up_skeleton");
    co_await engine::wait(kRaiseSeconds);
    engine::World& world = gameObject().world();
    if (skeletonToDeactivate.alive()) world.destroy(*skeletonToDeactivate);
    if (skeletonToWakeUp.alive()) skeletonToWakeUp->setActive(true);
    co_await engine::wait(kLingerSeconds);
    // The routine runs on this zone, so destroying it has to be the last step.
    world.destroy(gameObject());
}

void SkeActivationController::reflect(engine::Reflector<SkeActivationController>& r) {
    using C = SkeActivationController;
    r.field("skeletonToWakeUp", &C::skeletonToWakeUp)
        .field("skeletonToDeactivate", &C::skeletonToDeactivate)
        .field("theNecromancer", &C::theNecromancer)
        .field("checkSkeletonActivation", &C::checkSkeletonActivation)
        .method("skeletonActivationCO", &C::skeletonActivationCO);
}

} // namespace game
