#pragma once
#include <cstdint>

#include "engine/audio/AudioClipName.h"
#include "engine/core/Reflect.h"

namespace engine {

// Plays one clip. One voice per source: play() restarts it from the start, so a sound never overlaps
// itself. Runs in real time, whatever the time scale. A disabled or inactive source is silent and
// ignores play().
class AudioSource : public Behaviour {
    ENGINE_BEHAVIOUR(AudioSource, Behaviour)
  public:
    AudioSource();

    AudioClipName clip;
    float volume = 1; // 0..1
    float pitch = 1;  // playback speed, 0..3; 2 is an octave up and half as long
    bool loop = false;
    bool playOnAwake = false; // plays whenever the source becomes active and enabled
    bool mute = false;        // keeps playing, unheard

    void play();
    void stop();
    bool isPlaying() const;
    // Apply at once to a playing voice too (so do writes to the fields, by the end of the frame).
    void setVolume(float v);
    void setPitch(float p);

    int playCount() const { return playCount_; }
    uint64_t voiceId() const { return voiceId_; }
    float heardVolume() const { return mute ? 0.0f : volume; }

    void onEnable() override;
    void onDisable() override;

    static void reflect(Reflector<AudioSource>& r);

  private:
    uint64_t voiceId_;
    int playCount_ = 0;
};

} // namespace engine
