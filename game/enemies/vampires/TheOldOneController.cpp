#include "game/enemies/vampires/TheOldOneController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(TheOldOneController)

void TheOldOneController::start() {
    EnemiesBase::start();
    instanceTheOldOne = self<TheOldOneController>();
}

void TheOldOneController::waitForStoryPanel() {}

void TheOldOneController::reflect(engine::Reflector<TheOldOneController>& r) {
    r.method("waitForStoryPanel", &TheOldOneController::waitForStoryPanel);
}

} // namespace game
