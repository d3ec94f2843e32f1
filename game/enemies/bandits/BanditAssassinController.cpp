#include "game/enemies/bandits/BanditAssassinController.h"

namespace game {

ENGINE_REGISTER(BanditAssassinController)

void BanditAssassinController::awake() { instanceBanditAssassin = self<BanditAssassinController>(); }

void BanditAssassinController::reflect(engine::Reflector<BanditAssassinController>& r) {
    r.field("banditAssassinWakeUp", &BanditAssassinController::banditAssassinWakeUp);
}

} // namespace game
