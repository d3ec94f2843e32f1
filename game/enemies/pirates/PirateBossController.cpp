#include "game/enemies/pirates/PirateBossController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(PirateBossController)

void PirateBossController::start() {
    EnemiesBase::start();
    instancePirateBoss = self<PirateBossController>();
}

void PirateBossController::activateGive500SPButton() {}

void PirateBossController::reflect(engine::Reflector<PirateBossController>& r) {
    r.field("pirateBossStoryPanel", &PirateBossController::pirateBossStoryPanel)
        .method("activateGive500SPButton", &PirateBossController::activateGive500SPButton);
}

} // namespace game
