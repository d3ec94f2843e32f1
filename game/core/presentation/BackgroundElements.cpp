/*
 * Finds its own rigid body at start and drives its horizontal velocity from moveSpeed.
 */
#include "game/core/presentation/BackgroundElements.h"

#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

ENGINE_REGISTER(BackgroundElements)

void BackgroundElements::start() {
    cloudsRB = gameObject().getComponent<engine::RigidBody2D>();
}

void BackgroundElements::update() {
    // Reapplied every frame, so the drift holds if physics alters the velocity, and a changed
    // moveSpeed takes effect at once.
    if (cloudsRB.alive()) cloudsRB->setVelocityX(moveSpeed);
}

void BackgroundElements::reflect(engine::Reflector<BackgroundElements>& r) {
    r.field("cloudsRB", &BackgroundElements::cloudsRB).field("moveSpeed", &BackgroundElements::moveSpeed);
}

} // namespace game
