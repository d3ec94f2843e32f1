/*
 * Connects the input system to the engine; setInputScript() needs the system that installInput()
 * adds, and without it the events are dropped.
 */
#include "engine/input/InputInstall.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

void installInput(Engine& engine, const SubsystemOptions& options) {
    engine.addSystem(std::make_unique<InputSystem>(options.window, options.contentDir));
}

void setInputScript(Engine& engine, std::vector<InputEvent> events) {
    if (auto* in = engine.system<InputSystem>()) in->setScript(std::move(events));
}

} // namespace engine
