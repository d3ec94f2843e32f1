#include "engine/anim/AnimInstall.h"

#include <memory>

#include "engine/anim/AnimSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void installAnim(Engine& engine, const SubsystemOptions& options) {
    auto anim = std::make_unique<AnimSystem>();
    std::string error;
    // A bad layer list is a content fault: the programs stop on it.
    if (!options.contentDir.empty() && !anim->loadSortingLayers(options.contentDir + "/sorting.json", error))
        engine.fail(error);
    engine.addSystem(std::move(anim));
}

} // namespace engine
