#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioMixer;

// The SDL2 audio device, pulling stereo float samples at 48 kHz from the mixer on SDL's audio thread.
// SDL converts for hardware that wants another format.
class AudioDeviceBackend : public AudioBackend {
  public:
    // nullptr with a one-line reason when there is no usable device.
    static std::unique_ptr<AudioDeviceBackend> open(AudioMixer& mixer, std::string& error);
    ~AudioDeviceBackend() override;
    AudioDeviceBackend(const AudioDeviceBackend&) = delete;
    AudioDeviceBackend& operator=(const AudioDeviceBackend&) = delete;

    const char* name() const override { return "device"; }
    bool realtime() const override { return true; }

  private:
    explicit AudioDeviceBackend(uint32_t device) : device_(device) {}
    uint32_t device_;
};

} // namespace engine
