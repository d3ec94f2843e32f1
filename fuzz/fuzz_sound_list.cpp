// The sound list (content/audio/clips.json): parsed, then every entry it accepts is synthesised.
#include "FuzzSupport.h"
#include "engine/audio/AudioClipLibrary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string dir = fuzz::workDir() + "/audio";
    fuzz::writeFile(dir + "/clips.json", fuzz::bytes(data, size));
    engine::AudioClipLibrary lib(dir);
    std::string error;
    if (!lib.load(error)) return 0;
    for (const auto& name : lib.entryNames())
        lib.get(name, error);
    return 0;
}
