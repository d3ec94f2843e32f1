/*
 * Draws all numbers from one static 64-bit state, so a given seed and order of calls repeats the
 * sequence; float and int draws both advance it.
 */
#include "engine/core/Random.h"

namespace engine {

uint64_t& Random::state() {
    static uint64_t s = 0x9E3779B97F4A7C15ull;
    return s;
}

void Random::seed(uint64_t s) {
    state() = s * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull;
}

// splitmix64: small, fast and the same everywhere.
uint64_t Random::next() {
    uint64_t z = (state() += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Random::range(float a, float b) {
    // The top 53 bits fit a double exactly; dividing by their maximum makes 1 reachable.
    const double u = static_cast<double>(next() >> 11) / static_cast<double>((1ull << 53) - 1); // [0, 1]
    return static_cast<float>(a + (static_cast<double>(b) - a) * u);
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first because the span from INT_MIN to INT_MAX overflows an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(next() % span));
}

} // namespace engine
