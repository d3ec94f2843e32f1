#include "game/enemies/undead/IceGroundUpController.h"

namespace game {

ENGINE_REGISTER(IceGroundUpController)

float IceGroundUpController::side() const {
    return -1;
}

} // namespace game
