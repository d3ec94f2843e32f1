#include "game/enemies/orcs/TheFilthController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(TheFilthController)

void TheFilthController::start() {
    EnemiesBase::start();
    instanceTheFilth = self<TheFilthController>();
}

void TheFilthController::waitForStoryPanel() {}

void TheFilthController::reflect(engine::Reflector<TheFilthController>& r) {
    r.field("spawnNumber", &TheFilthController::spawnNumber)
        .method("waitForStoryPanel", &TheFilthController::waitForStoryPanel);
}

} // namespace game
