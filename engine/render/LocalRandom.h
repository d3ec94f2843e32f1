#pragma once
#include <cstdint>

namespace engine {

// A small seeded generator owned by one effect, so visual randomness (particles, shake) never draws from
// engine::Random, whose sequence the game's own logic depends on.
class LocalRandom {
  public:
    explicit LocalRandom(uint64_t seed = 1) : state_(seed) {}
    void seed(uint64_t s) { state_ = s; }

    uint64_t next() { return mix(state_ += 0x9E3779B97F4A7C15ull); }
    // Uniform in [0, 1).
    float unit() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
    float range(float a, float b) { return a + (b - a) * unit(); }

    // A stateless hash of a number to [-1, 1], for noise that depends only on where it is sampled.
    static float signedHash(uint64_t key) {
        return static_cast<float>(mix(key) >> 40) * (2.0f / 16777216.0f) - 1.0f;
    }

  private:
    static uint64_t mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    uint64_t state_;
};

} // namespace engine
