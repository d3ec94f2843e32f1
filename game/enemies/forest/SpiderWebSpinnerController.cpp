#include "game/enemies/forest/SpiderWebSpinnerController.h"

namespace game {

ENGINE_REGISTER(SpiderWebSpinnerController)

void SpiderWebSpinnerController::awake() {
    instanceSpiderWebSpinner = self<SpiderWebSpinnerController>();
}

void SpiderWebSpinnerController::reflect(engine::Reflector<SpiderWebSpinnerController>& r) {
    r.field("attackDamageSpiderWebSpinner", &SpiderWebSpinnerController::attackDamageSpiderWebSpinner);
}

} // namespace game
