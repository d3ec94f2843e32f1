#include "game/enemies/forest/ZorkogController.h"

namespace game {

ENGINE_REGISTER(ZorkogController)

void ZorkogController::start() {
    EnemiesBase::start();
    instanceZorkog = self<ZorkogController>();
}

void ZorkogController::waitForStoryPanel() {}

void ZorkogController::reflect(engine::Reflector<ZorkogController>& r) {
    r.method("waitForStoryPanel", &ZorkogController::waitForStoryPanel);
}

} // namespace game
