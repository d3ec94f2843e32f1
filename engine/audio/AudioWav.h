#pragma once
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Reads a WAV file and converts it to the mixer's format (float, 48 kHz, mono or stereo).
class AudioWav {
  public:
    static bool load(const std::string& path, AudioClip& out, std::string& error);
};

} // namespace engine
