/*
 * Moves an object steadily along its own right axis and puts it back at its start each time it
 * passes the finish.
 */
#include "game/enemies/pirates/ElvenShip.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace game {

ENGINE_REGISTER(ElvenShip)

void ElvenShip::update() {
    Object& o = gameObject();
    Vec2 right = o.worldMatrix().applyVector({1, 0});
    if (const float len = right.length(); len > 0) right = right / len;
    o.setPosition(o.position() + right * (moveSpeed * engine::Time::deltaTime()));
    // Only x is compared, so the loop suits a course toward larger x, with startPosition left of
    // finishPosition.
    if (o.position().x > finishPosition.x) o.setPosition(startPosition);
}

void ElvenShip::reflect(engine::Reflector<ElvenShip>& r) {
    r.field("startPosition", &ElvenShip::startPosition).field("finishPosition", &ElvenShip::finishPosition);
}

} // namespace game
