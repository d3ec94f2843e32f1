/*
 * Answers a constant -1, which turns the inherited push negative: slideSpeed 2 at run speed 5
 * gives -10.
 */
#include "game/enemies/undead/IceGroundSlidingController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(IceGroundSlidingController)

float IceGroundSlidingController::side() const {
    return -1;
}

void IceGroundSlidingController::reflect(engine::Reflector<IceGroundSlidingController>& r) {
    reflectFloor(r);
}

} // namespace game
