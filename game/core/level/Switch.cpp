#include "game/core/level/Switch.h"

namespace game {
// Switches come with the mechanisms.
ENGINE_REGISTER(Switch)
void Switch::hitToSwitches() {}
void Switch::reflect(engine::Reflector<Switch>& r) { r.field("hasSwitched", &Switch::hasSwitched); }
} // namespace game
