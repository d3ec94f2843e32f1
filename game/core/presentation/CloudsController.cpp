/*
 * Moves its object right at a steady speed and puts it back on the start marker once it passes the
 * finish marker.
 */
#include "game/core/presentation/CloudsController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_REGISTER(CloudsController)

void CloudsController::update() {
    Object& o = gameObject();
    Vec2 p = o.position();
    p.x += moveSpeed * engine::Time::deltaTime();
    o.setPosition(p);
    // Only x decides the wrap, but the jump takes both coordinates from the start marker and drops
    // any overshoot. If either marker is gone, the drift goes on without wrapping.
    if (finishPosition.alive() && p.x > finishPosition->position().x && startPosition.alive())
        o.setPosition(startPosition->position());
}

void CloudsController::reflect(engine::Reflector<CloudsController>& r) {
    r.field("moveSpeed", &CloudsController::moveSpeed)
        .field("startPosition", &CloudsController::startPosition)
        .field("finishPosition", &CloudsController::finishPosition);
}

} // namespace game
