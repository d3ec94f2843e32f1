#include "engine/audio/AudioInstall.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void installAudio(Engine& engine, const SubsystemOptions& options) {
    auto audio = std::make_unique<AudioSystem>(
        options.contentDir.empty() ? std::string() : options.contentDir + "/audio", options.audioDevice);
    std::string error;
    // A bad clip list is a content fault: the programs stop on it (scene loads naming its clips fail too).
    if (!audio->clips().load(error)) engine.fail(error);
    engine.addSystem(std::move(audio));
}

} // namespace engine
