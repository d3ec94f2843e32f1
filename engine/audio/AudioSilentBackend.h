#pragma once
#include <cstdint>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioMixer;

// No device: the mixer's voices move on by the frame's unscaled time, so sounds start and end exactly as
// they would be heard, deterministically.
class AudioSilentBackend : public AudioBackend {
  public:
    explicit AudioSilentBackend(AudioMixer& mixer) : mixer_(mixer) {}
    const char* name() const override { return "silent"; }
    bool realtime() const override { return false; }
    void advance(double seconds) override;

  private:
    AudioMixer& mixer_;
    double clock_ = 0;   // seconds advanced so far
    int64_t frames_ = 0; // output frames advanced so far: rounding never drifts
};

} // namespace engine
