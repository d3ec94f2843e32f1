#include "game/enemies/orcs/PoisonArrowController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(PoisonArrowController)

// It bursts on the hero whatever the hero's state: the cloud does the harm, through the hero's own guards.
const Projectile::Values& PoisonArrowController::values() const {
    static const Values v{.damages = false};
    return v;
}

void PoisonArrowController::reflect(engine::Reflector<PoisonArrowController>& r) {
    reflectKit(r, "arrow", "poisonExplosion");
}

} // namespace game
