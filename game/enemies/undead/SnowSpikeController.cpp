/*
 * Registers a freezing shot that adds no behaviour, only its own two kit names.
 */
#include "game/enemies/undead/SnowSpikeController.h"

#include "engine/core/Reflect.h"

namespace game {

ENGINE_REGISTER(SnowSpikeController)

void SnowSpikeController::reflect(engine::Reflector<SnowSpikeController>& r) {
    reflectKit(r, "snowSpike", "spikeExplosion");
}

} // namespace game
