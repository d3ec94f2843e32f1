#pragma once
#include <cstddef>

namespace engine {

// What a data file (content, a saved value, an input script) may hold. Each bound is far beyond anything the
// game's own files reach and keeps a damaged or hostile file from exhausting the stack, memory or time.
struct DataLimits {
    static constexpr std::size_t kMaxFileBytes = 16u << 20; // the largest scene is under 40 KB
    static constexpr int kMaxDepth = 64;                    // the deepest file nests 13 levels
    // Numbers in data files: every one fits an int and a float exactly enough, so no reader can overflow.
    static constexpr double kMaxMagnitude = 1e9;
    // Positions, sizes and gravity: beyond this, physics loses its precision and Box2D asserts.
    static constexpr double kMaxCoordinate = 1e5;
    static constexpr int kMaxObjects = 10000; // objects one scene or template builds (the largest: 454)
    static constexpr int kMaxComponents = 64; // components of one object (the most: 7)
    static constexpr int kMaxComponentsTotal = 20000;
    static constexpr std::size_t kMaxListLength = 4096; // a list field or a "boxes" list (the longest: 48)
};

} // namespace engine
