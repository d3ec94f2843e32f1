#include "game/enemies/undead/IceGroundLowerController.h"

namespace game {

ENGINE_REGISTER(IceGroundLowerController)

float IceGroundLowerController::side() const {
    return 1;
}

} // namespace game
