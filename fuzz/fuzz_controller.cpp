// Animation controllers (content/controllers/*.json).
#include "FuzzSupport.h"
#include "engine/anim/AnimController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (auto doc = fuzz::parse(data, size)) {
        std::string error;
        // The result and the error text are dropped: a refusal is as good an outcome as a parsed
        // controller.
        engine::AnimController::parse(*doc, "fuzz.json", error);
    }
    return 0;
}
