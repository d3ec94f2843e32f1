#include "game/core/hero/takeHitDestroy.h"

#include "engine/core/Reflect.h"
#include "engine/core/World.h"

namespace game {

ENGINE_REGISTER(takeHitDestroy)

// Scheduled once, when spawned: asking again every frame would change nothing, as the first request decides.
void takeHitDestroy::awake() {
    gameObject().world().destroy(gameObject(), lifeTime);
}

void takeHitDestroy::reflect(engine::Reflector<takeHitDestroy>& r) {
    r.field("lifeTime", &takeHitDestroy::lifeTime);
}

} // namespace game
