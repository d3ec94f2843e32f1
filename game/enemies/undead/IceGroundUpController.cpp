/*
 * Answers a constant -1, so the push opposes a hero climbing and helps one walking down.
 */
#include "game/enemies/undead/IceGroundUpController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(IceGroundUpController)

float IceGroundUpController::side() const {
    return -1;
}

void IceGroundUpController::reflect(engine::Reflector<IceGroundUpController>& r) {
    reflectFloor(r);
}

} // namespace game
