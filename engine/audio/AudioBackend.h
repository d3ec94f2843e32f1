#pragma once

namespace engine {

// Where the mixer's output goes: the sound device, or nowhere (tests and the runner).
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    // True when the backend keeps time itself (a device pulling samples in real time).
    virtual bool realtime() const = 0;
    // Called once a frame with the frame's unscaled time; a device ignores it.
    virtual void advance(double seconds) {}
};

} // namespace engine
