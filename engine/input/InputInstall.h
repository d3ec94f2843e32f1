#pragma once
#include "engine/core/SubsystemOptions.h"

namespace engine {
class Engine;
// Adds the input subsystem to the engine.
void installInput(Engine& engine, const SubsystemOptions& options);
} // namespace engine

#include "engine/input/InputScript.h"
#include <vector>
namespace engine {
// Feeds the scripted input device (the runner's --input).
void setInputScript(Engine& engine, std::vector<InputEvent> events);
} // namespace engine
