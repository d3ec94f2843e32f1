#include "game/enemies/undead/IceGroundSlidingController.h"

namespace game {

ENGINE_REGISTER(IceGroundSlidingController)

float IceGroundSlidingController::side() const {
    return -1;
}

} // namespace game
