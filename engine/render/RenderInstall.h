#pragma once
#include "engine/core/SubsystemOptions.h"

namespace engine {
class Engine;
// Adds the render subsystem to the engine.
void installRender(Engine& engine, const SubsystemOptions& options);
} // namespace engine

#include <string>
namespace engine {
// Draws the current state with the software renderer and writes a PNG; false with a reason.
bool writeScreenshot(Engine& engine, const std::string& path, std::string& error);
} // namespace engine
