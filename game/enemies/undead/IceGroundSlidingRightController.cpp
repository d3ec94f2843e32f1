/*
 * Answers a constant +1, so a hero who turns uphill is still pushed down the slope, toward +x.
 */
#include "game/enemies/undead/IceGroundSlidingRightController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(IceGroundSlidingRightController)

float IceGroundSlidingRightController::side() const {
    return 1;
}

void IceGroundSlidingRightController::reflect(engine::Reflector<IceGroundSlidingRightController>& r) {
    reflectFloor(r);
}

} // namespace game
