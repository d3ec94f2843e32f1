#include "game/enemies/castle/AtraKingController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(AtraKingController)

void AtraKingController::start() {
    EnemiesBase::start();
    instanceAtraKing = self<AtraKingController>();
}

void AtraKingController::waitForStoryPanel() {}

void AtraKingController::reflect(engine::Reflector<AtraKingController>& r) {
    r.method("waitForStoryPanel", &AtraKingController::waitForStoryPanel);
}

} // namespace game
