#include "game/enemies/undead/IceGroundSlidingRightController.h"

namespace game {

ENGINE_REGISTER(IceGroundSlidingRightController)

float IceGroundSlidingRightController::side() const {
    return 1;
}

} // namespace game
