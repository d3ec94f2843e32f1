/*
 * Reads the optional render.json into RenderSettings through a table that maps each key to a
 * member. A missing file or key leaves the default, while an unknown key or a bad value fails the
 * load with a message.
 */
#include "engine/render/RenderSettings.h"

#include <filesystem>

#include "engine/content/ContentLibrary.h"

namespace engine {

namespace {

struct SizeEntry {
    const char* key;
    int RenderSettings::*member;
};
// Every row shares the one size range below, and its member must be an int.
constexpr SizeEntry kEntries[] = {{"screenWidth", &RenderSettings::screenWidth},
                                  {"screenHeight", &RenderSettings::screenHeight}};
constexpr int kMinSize = 16, kMaxSize = 8192;

} // namespace

bool RenderSettings::load(const std::string& contentDir, RenderSettings& out, std::string& error) {
    // Starts from the defaults. After a failure `out` may already hold entries read before the bad
    // one.
    out = {};
    if (contentDir.empty()) return true;
    const std::string path = contentDir + "/render.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    auto doc = ContentLibrary::readJson(path, error);
    if (!doc) return false;
    if (!doc->is_object()) {
        error = path + ": expected an object";
        return false;
    }
    for (const auto& [key, value] : doc->items()) {
        if (key == "comment") continue;
        const SizeEntry* entry = nullptr;
        for (const auto& e : kEntries)
            if (key == e.key) entry = &e;
        if (!entry) {
            error = path + ": unknown entry \"" + key + "\"";
            return false;
        }
        // The type test comes first because get would throw on a string. 1280.0 is refused as
        // well, being a float, and comparing as long long rejects 5000000000 before it could be
        // narrowed to int.
        if (!value.is_number_integer() || value.get<long long>() < kMinSize ||
            value.get<long long>() > kMaxSize) {
            error = path + ": " + key + ": expected a whole number of pixels from " +
                    std::to_string(kMinSize) + " to " + std::to_string(kMaxSize);
            return false;
        }
        out.*(entry->member) = value.get<int>();
    }
    return true;
}

} // namespace engine
