#include "engine/render/RenderInstall.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void installRender(Engine& engine, const SubsystemOptions& options) {
    RenderSettings settings;
    std::string error;
    if (!RenderSettings::load(options.contentDir, settings, error)) engine.fail(error);
    auto* render = engine.addSystem(std::make_unique<RenderSystem>(settings, options.contentDir));
    // Without a window the programs stop on the failure; the game's main prints it and exits with status 2.
    if (options.window && !render->openWindow(error)) engine.fail(error);
}

bool writeScreenshot(Engine& engine, const std::string& path, std::string& error) {
    const auto* render = engine.system<RenderSystem>();
    if (!render) {
        error = "no renderer to take a screenshot with";
        return false;
    }
    return render->screenshot(path, error);
}

} // namespace engine
