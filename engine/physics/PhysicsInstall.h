#pragma once
#include "engine/core/SubsystemOptions.h"

namespace engine {
class Engine;
// Adds the physics subsystem to the engine.
void installPhysics(Engine& engine, const SubsystemOptions& options);
} // namespace engine
