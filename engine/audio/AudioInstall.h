#pragma once
#include "engine/core/SubsystemOptions.h"

namespace engine {
class Engine;
// Adds the audio subsystem to the engine.
void installAudio(Engine& engine, const SubsystemOptions& options);
} // namespace engine
