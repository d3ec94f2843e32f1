/*
 * Answers +1 whatever the hero's facing, so the inherited contact push keeps its sign when the
 * hero turns.
 */
#include "game/enemies/undead/IceGroundLowerController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(IceGroundLowerController)

float IceGroundLowerController::side() const {
    return 1;
}

void IceGroundLowerController::reflect(engine::Reflector<IceGroundLowerController>& r) {
    reflectFloor(r);
}

} // namespace game
