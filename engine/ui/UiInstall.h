#pragma once
#include "engine/core/SubsystemOptions.h"

namespace engine {
class Engine;
// Adds the ui subsystem to the engine.
void installUi(Engine& engine, const SubsystemOptions& options);
} // namespace engine
