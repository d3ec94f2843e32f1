/*
 * Creates the UI system and hands its ownership to the engine, leaving the options unread.
 */
#include "engine/ui/UiInstall.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void installUi(Engine& engine, const SubsystemOptions&) {
    engine.addSystem(std::make_unique<UiSystem>(engine));
}

} // namespace engine
