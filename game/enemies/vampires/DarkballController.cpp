#include "game/enemies/vampires/DarkballController.h"

#include "engine/core/Reflect.h"
#include "game/enemies/vampires/DarkballFadeScreenController.h"
#include "game/enemies/vampires/LadyoftheNightController.h"

namespace game {

ENGINE_REGISTER(DarkballController)

const Projectile::Values& DarkballController::values() const {
    static const Values v{};
    return v;
}

// With no Lady ever created in the run there is no damage to deal; the darkening and the burst still come.
std::optional<int> DarkballController::damage() const {
    return lastPublished(LadyoftheNightController::instanceLadyoftheNight,
                         &LadyoftheNightController::attackDamageLadyoftheNight);
}

// Started before the damage, while the hero is still open to harm; it runs on the darkening screen, so it
// outlives the ball.
void DarkballController::onHeroHit() {
    DarkballFadeScreenController::instanceDarkballFadeScreenController.call(
        &DarkballFadeScreenController::darkenTheScreenFunc);
}

void DarkballController::reflect(engine::Reflector<DarkballController>& r) {
    reflectKit(r, "darkball", "darkballExplosion");
}

} // namespace game
