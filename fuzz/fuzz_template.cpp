// Templates: the bytes as templates/fuzz.json beside the game's own templates, instantiated by a scene.
#include <filesystem>

#include "FuzzSupport.h"
#include "app/common/GameHost.h"

namespace {

// A content folder whose files are the game's own, linked, and whose templates/fuzz.json is the input.
const std::string& content() {
    static const std::string root = [] {
        namespace fs = std::filesystem;
        const std::string dir = fuzz::workDir() + "/content";
        for (const auto& e : fs::recursive_directory_iterator(fuzz::gameContent())) {
            if (!e.is_regular_file()) continue;
            const fs::path to = dir / fs::relative(e.path(), fuzz::gameContent());
            fs::create_directories(to.parent_path());
            fs::create_symlink(e.path(), to);
        }
        fuzz::writeFile(dir + "/scenes/Fuzz.json", R"({"objects": [{"template": "fuzz"}]})");
        return dir;
    }();
    return root;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::writeFile(content() + "/templates/fuzz.json", fuzz::bytes(data, size));
    app::HostOptions options;
    options.memoryStore = true;
    options.contentDir = content();
    app::GameHost host(options);
    std::string error;
    if (!host.start(error)) std::abort();
    if (host.loadSceneFile(content() + "/scenes/Fuzz.json", error)) host.runFrames(1, 1.0 / 60);
    return 0;
}
