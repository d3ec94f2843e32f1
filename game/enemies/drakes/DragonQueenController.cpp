#include "game/enemies/drakes/DragonQueenController.h"

namespace game {

ENGINE_REGISTER(DragonQueenController)

void DragonQueenController::start() {
    EnemiesBase::start();
    instanceDragonQueenMoreth = self<DragonQueenController>();
}

void DragonQueenController::waitForStoryPanel() {}

void DragonQueenController::reflect(engine::Reflector<DragonQueenController>& r) {
    r.method("waitForStoryPanel", &DragonQueenController::waitForStoryPanel);
}

} // namespace game
