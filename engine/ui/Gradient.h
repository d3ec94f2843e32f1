#pragma once
#include <vector>

#include "engine/core/CodecFwd.h"
#include "engine/core/Math.h"

namespace engine {

// Colours at times 0..1, blended linearly between keys (alpha too) and held beyond the first and last.
// Content: [[0, "#ff0000"], [0.5, "#ffff00"], [1, "#00ff00"]] (any colour form the loader takes).
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys; // by time

    // White when there are no keys.
    Color evaluate(float t) const;
};

template <> struct Codec<Gradient> {
    static constexpr const char* name = "gradient";
    static void load(Gradient& v, const Json& j, LoadContext& c);
    static Json dump(const Gradient& v);
};

} // namespace engine
