#pragma once
#include "engine/core/SubsystemOptions.h"

namespace engine {
class Engine;
// Adds the services subsystem to the engine.
void installServices(Engine& engine, const SubsystemOptions& options);
} // namespace engine
