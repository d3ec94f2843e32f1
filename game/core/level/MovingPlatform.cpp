/*
 * Steps a platform toward its current point each frame and advances the index on arrival, wrapping
 * from the last point to the first.
 */
#include "game/core/level/MovingPlatform.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "game/core/level/MoveTowards.h"

namespace game {

ENGINE_REGISTER(MovingPlatform)

namespace {
constexpr float kArrived = 0.05f;
} // namespace

void MovingPlatform::update() {
    if (!platform.alive() || points.empty()) return;
    // An index outside the list, such as one set in scene data, restarts the loop at the first
    // point.
    if (currentPoint < 0 || currentPoint >= static_cast<int>(points.size())) currentPoint = 0;
    const auto& target = points[static_cast<size_t>(currentPoint)];
    if (!target.alive()) return;
    const Vec2 goal = target->position();
    platform->setPosition(moveTowards(platform->position(), goal, moveSpeed * engine::Time::deltaTime()));
    // The tolerance absorbs small differences in the position read back. With three points, index
    // 2 becomes (2 + 1) % 3 = 0.
    if (Vec2::distance(platform->position(), goal) < kArrived)
        currentPoint = (currentPoint + 1) % static_cast<int>(points.size());
}

void MovingPlatform::reflect(engine::Reflector<MovingPlatform>& r) {
    r.field("points", &MovingPlatform::points)
        .field("moveSpeed", &MovingPlatform::moveSpeed)
        .field("currentPoint", &MovingPlatform::currentPoint)
        .field("platform", &MovingPlatform::platform);
}

} // namespace game
