/*
 * Chooses the push side for flat ice from the hero's current facing, so a turn reverses it; with
 * no hero published it answers -1.
 */
#include "game/enemies/undead/IceGroundController.h"

#include "engine/core/Reflect.h"
#include "game/core/hero/PlayerController.h"

namespace game {

ENGINE_REGISTER(IceGroundController)

float IceGroundController::side() const {
    const auto& hero = PlayerController::instance;
    return !hero.empty() && hero->m_FacingRight ? 1.0f : -1.0f;
}

void IceGroundController::reflect(engine::Reflector<IceGroundController>& r) {
    reflectFloor(r);
}

} // namespace game
