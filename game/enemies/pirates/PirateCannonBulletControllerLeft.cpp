/*
 * Publishes a left-hand ball on awake, in a slot separate from the right-hand one, so each facing
 * finds its own newest ball.
 */
#include "game/enemies/pirates/PirateCannonBulletControllerLeft.h"

#include "engine/core/Reflect.h"
#include "engine/physics/RigidBody2D.h"

namespace game {

ENGINE_REGISTER(PirateCannonBulletControllerLeft)

void PirateCannonBulletControllerLeft::awake() {
    instanceCannonBulletLeft = self<PirateCannonBulletControllerLeft>();
}

void PirateCannonBulletControllerLeft::reflect(engine::Reflector<PirateCannonBulletControllerLeft>& r) {
    reflectBall(r);
}

} // namespace game
