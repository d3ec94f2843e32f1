/*
 * Turns two animation events into sounds, each tied to its own animator state and to a hero within
 * 15 units.
 */
#include "game/enemies/orcs/OrcBridgeController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Reflect.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(OrcBridgeController)

namespace {
constexpr float kHearing = 15;
constexpr int kOpenSound = 28;
constexpr int kCloseSound = 29;
} // namespace

// Replaces whatever the reflected field held with the animator on this object.
void OrcBridgeController::start() {
    anim = gameObject().getComponent<engine::Animator>();
}

void OrcBridgeController::OrcBridgeOpenSFX() {
    playIn("Orcs_Bridge_Opened", kOpenSound);
}

void OrcBridgeController::OrcBridgeCloseSFX() {
    playIn("Orcs_Bridge_Closed", kCloseSound);
}

void OrcBridgeController::playIn(const char* state, int sound) {
    // Distance and state must both hold: an opening event that fires while the animator is in
    // another state stays silent.
    if (EnemyReach::heroWithin(gameObject().position(), kHearing) && anim.alive() && anim->isInState(state))
        EnemyReach::playSound(sound);
}

void OrcBridgeController::reflect(engine::Reflector<OrcBridgeController>& r) {
    using C = OrcBridgeController;
    r.field("anim", &C::anim)
        .method("OrcBridgeOpenSFX", &C::OrcBridgeOpenSFX)
        .method("OrcBridgeCloseSFX", &C::OrcBridgeCloseSFX);
}

} // namespace game
