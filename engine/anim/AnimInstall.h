#pragma once
#include "engine/core/SubsystemOptions.h"

namespace engine {
class Engine;
// Adds the anim subsystem to the engine.
void installAnim(Engine& engine, const SubsystemOptions& options);
} // namespace engine
