/*
 * Turns frame times into whole mixer frames by rounding the running total, so rounding errors do
 * not add up.
 */
#include "engine/audio/AudioSilentBackend.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioSilentBackend::advance(double seconds) {
    if (!(seconds > 0)) return;
    clock_ += seconds;
    const int64_t target = std::llround(clock_ * AudioClip::kRate);
    mixer_.advance(target - frames_);
    frames_ = target;
}

} // namespace engine
