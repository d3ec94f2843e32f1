/*
 * Builds the settings, read from physics.json when a content directory is given, and adds a
 * physics system made from them.
 */
#include "engine/physics/PhysicsInstall.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

void installPhysics(Engine& engine, const SubsystemOptions& options) {
    PhysicsSettings settings;
    if (!options.contentDir.empty()) {
        std::string error;
        // On an error load leaves settings at the defaults.
        if (!PhysicsSettings::load(options.contentDir + "/physics.json", settings, error)) engine.fail(error);
    }
    engine.addSystem(std::make_unique<PhysicsSystem>(settings));
}

} // namespace engine
