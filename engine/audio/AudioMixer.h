#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "engine/audio/AudioClip.h"

namespace engine {

// Our own mixer: one voice per id (an audio source), pitch by resampling with linear interpolation, volume,
// loop. A voice ends at its clip's end unless it loops. Output is stereo float at AudioClip::kRate.
// The game thread issues commands while the audio device's thread renders: one lock guards the voices.
class AudioMixer {
  public:
    using VoiceId = uint64_t;
    static constexpr float kMaxPitch = 3;

    // Starts the id's voice from the clip's start; a voice already playing for the id is replaced.
    void play(VoiceId id, std::shared_ptr<const AudioClip> clip, float volume, float pitch, bool loop);
    void stop(VoiceId id);
    void stopAll();
    // Applies at once to a playing voice; ignored when the id has none.
    void set(VoiceId id, float volume, float pitch, bool loop);

    bool playing(VoiceId id) const;
    // Where the voice is in its clip, in clip frames; -1 when it is not playing.
    double position(VoiceId id) const;
    size_t voiceCount() const;

    // Writes `frames` stereo frames into `out` (2 * frames floats), moving every voice on.
    void render(float* out, int frames);
    // Moves every voice on by `frames` without producing samples (the silent backend); ends voices exactly
    // where render() would.
    void advance(int64_t frames);

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double pos = 0;
        float volume = 1, pitch = 1;
        bool loop = false;
    };
    static float clampPitch(float p);
    static float clampVolume(float v);
    // Mixes one voice into out; false once it has ended.
    static bool mixVoice(Voice& v, float* out, int frames);
    static bool advanceVoice(Voice& v, int64_t frames);

    mutable std::mutex lock_;
    std::map<VoiceId, Voice> voices_;
};

} // namespace engine
