#include "game/core/presentation/DestroyOverTime.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(DestroyOverTime)

namespace {
constexpr float kCastleLifeTime = 4;
const char* const kCastleScene = "Chapter 9";
} // namespace

// One request is enough: the first request decides the moment, so repeating it every frame changes nothing.
void DestroyOverTime::start() {
    engine::Engine* e = engine::Engine::current();
    const bool castle = e && e->scenes().activeSceneName() == kCastleScene;
    gameObject().world().destroy(gameObject(), castle ? kCastleLifeTime : lifeTime);
}

void DestroyOverTime::reflect(engine::Reflector<DestroyOverTime>& r) {
    r.field("lifeTime", &DestroyOverTime::lifeTime);
}

} // namespace game
