// Input action maps (content/input/*.json).
#include "FuzzSupport.h"
#include "engine/input/InputActionAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto doc = fuzz::parse(data, size)) {
        std::string error;
        engine::InputActionAsset::parse(*doc, "fuzz.json", error);
    }
    // Refused and accepted input both return 0, which leaves libFuzzer free to keep either in its
    // corpus.
    return 0;
}
