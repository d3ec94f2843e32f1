#include "game/enemies/castle/StoneDoorController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(StoneDoorController)

void StoneDoorController::awake() {
    instanceStoneDoorController = self<StoneDoorController>();
}

void StoneDoorController::checkpointHit() {}

void StoneDoorController::reflect(engine::Reflector<StoneDoorController>& r) {
    r.method("checkpointHit", &StoneDoorController::checkpointHit);
}

} // namespace game
