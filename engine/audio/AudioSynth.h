#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipSettings.h"

namespace engine {

// Turns a clip's numbers into mono samples at the mixer's rate. The same settings always give the same
// samples.
class AudioSynth {
  public:
    static AudioClip render(const std::string& name, const AudioClipSettings& settings);
};

} // namespace engine
