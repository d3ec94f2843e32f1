#include "engine/services/ServicesInstall.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/NoticeBoard.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/ServicesSystem.h"
#include "engine/store/Store.h"

namespace engine {

void installServices(Engine& engine, const SubsystemOptions& options) {
    // The icons of notifications are content: content/icons/NAME.svg.
    const std::string icons = options.contentDir.empty() ? std::string() : options.contentDir + "/icons";
    auto* services =
        engine.addSystem(std::make_unique<ServicesSystem>(options.window, engine.service<Store>(), icons));
    services->provideTo(engine);
    // The overlays belong to services the engine keeps until after every system is gone, so they outlive the
    // render system and stay registered for good, drawing nothing while idle.
    if (auto* render = engine.system<RenderSystem>()) {
        render->addOverlay(&services->video());
        render->addOverlay(&services->notices());
    }
    if (auto* input = engine.system<InputSystem>()) {
        services->setSkipKey([input] { return input->keyDown("Escape"); });
        input->setServiceScript([services](const InputEvent& e) { services->applyScript(e); });
    }
}

} // namespace engine
