/*
 * Lowers its object at a steady speed and returns it to the start marker once it drops below the
 * finish marker.
 */
#include "game/core/presentation/HumanLeaves.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_REGISTER(HumanLeaves)

void HumanLeaves::update() {
    Object& o = gameObject();
    Vec2 p = o.position();
    p.y -= moveSpeed * engine::Time::deltaTime();
    o.setPosition(p);
    // The test is on y alone, while the reset restores x as well. Both markers must be alive,
    // otherwise the object keeps falling.
    if (finishPosition.alive() && p.y < finishPosition->position().y && startPosition.alive())
        o.setPosition(startPosition->position());
}

void HumanLeaves::reflect(engine::Reflector<HumanLeaves>& r) {
    r.field("moveSpeed", &HumanLeaves::moveSpeed)
        .field("startPosition", &HumanLeaves::startPosition)
        .field("finishPosition", &HumanLeaves::finishPosition);
}

} // namespace game
