#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Decoded sound at the mixer's rate: float samples, interleaved when stereo. Immutable once made, so the
// mixer thread can read it while the game thread holds it too.
struct AudioClip {
    static constexpr int kRate = 48000;

    std::string name;
    int channels = 1; // 1 or 2
    std::vector<float> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
};

} // namespace engine
