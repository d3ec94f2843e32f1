#include "game/enemies/castle/AtraCastleSwitchController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(AtraCastleSwitchController)

void AtraCastleSwitchController::hitToSwitches() {
    ++timesHit;
}

void AtraCastleSwitchController::reflect(engine::Reflector<AtraCastleSwitchController>& r) {
    r.property("timesHit", [](const AtraCastleSwitchController& c) { return c.timesHit; });
}

} // namespace game
