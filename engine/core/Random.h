#pragma once
#include <cstdint>

namespace engine {

// Seeded, platform-independent random numbers (the standard distributions differ between libraries).
class Random {
  public:
    static void seed(uint64_t s);
    // Uniform float between the two bounds, in either order; max is included like min.
    static float range(float a, float b);
    // Uniform int in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    static uint64_t next();

  private:
    static uint64_t& state();
};

} // namespace engine
