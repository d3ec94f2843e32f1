/*
 * Publishes a right-hand ball as soon as it awakes, so the cannon that spawned it can launch it in
 * the same call.
 */
#include "game/enemies/pirates/PirateCannonBulletController.h"

#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

ENGINE_REGISTER(PirateCannonBulletController)

void PirateCannonBulletController::awake() {
    instanceCannonBulletRight = self<PirateCannonBulletController>();
}

void PirateCannonBulletController::reflect(engine::Reflector<PirateCannonBulletController>& r) {
    reflectBall(r);
}

} // namespace game
