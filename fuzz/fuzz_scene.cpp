// Scenes: the bytes as a scene file, built against the game's own templates, then one frame played.
#include "FuzzSupport.h"
#include "app/common/GameHost.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::workDir() + "/scene.json";
    fuzz::writeFile(path, fuzz::bytes(data, size));
    app::HostOptions options;
    options.memoryStore = true;
    options.contentDir = fuzz::gameContent();
    app::GameHost host(options);
    std::string error;
    if (!host.start(error)) std::abort(); // the game's own content must always open
    if (host.loadSceneFile(path, error)) host.runFrames(1, 1.0 / 60);
    return 0;
}
