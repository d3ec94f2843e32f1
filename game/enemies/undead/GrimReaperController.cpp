#include "game/enemies/undead/GrimReaperController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(GrimReaperController)

void GrimReaperController::start() {
    EnemiesBase::start();
    instanceGrimReaper = self<GrimReaperController>();
}

void GrimReaperController::waitForStoryPanel() {}

void GrimReaperController::reflect(engine::Reflector<GrimReaperController>& r) {
    r.method("waitForStoryPanel", &GrimReaperController::waitForStoryPanel);
}

} // namespace game
