#pragma once
#include <string>

#include "engine/core/Codec.h"

namespace engine {

// The name of a sound clip of content/audio. Content that names a clip the library cannot make is a load
// error, reported with the file, object and field.
struct AudioClipName {
    std::string name;

    AudioClipName() = default;
    AudioClipName(std::string n) : name(std::move(n)) {}
    AudioClipName(const char* n) : name(n) {}
    bool empty() const { return name.empty(); }
    bool operator==(const AudioClipName&) const = default;
};

template <> struct Codec<AudioClipName> {
    static constexpr const char* name = "sound clip";
    static void load(AudioClipName& v, const Json& j, LoadContext& c);
    static Json dump(const AudioClipName& v) { return v.empty() ? Json(nullptr) : Json(v.name); }
};

} // namespace engine
