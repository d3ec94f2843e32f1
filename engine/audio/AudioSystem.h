#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/System.h"

namespace engine {

// Owns the clips, the mixer and where its output goes (the SDL2 device, or the silent backend that still
// keeps time and records what played). Sound lists addressed by index are registered by name for the dump.
class AudioSystem : public System {
  public:
    // What a source played, recorded by the silent backend for tests.
    struct Played {
        uint64_t frame;
        std::string source; // object path
        std::string clip;
        float pitch, volume;
    };

    // `audioDir` holds clips.json and WAV files ("" = none). With `openDevice`, a device that cannot be
    // opened is reported in one line and the system plays silently instead.
    AudioSystem(std::string audioDir, bool openDevice);
    ~AudioSystem() override;

    // The audio system of the running engine, or nullptr.
    static AudioSystem* find();

    const char* name() const override { return "audio"; }
    void present() override;
    void sceneLoaded() override;
    // whole["sounds"] = {"lists": {name: [indices playing]}, "playing": [{"source", "clip", "pitch",
    // "volume"}]}
    void dump(Json& whole) const override;

    AudioClipLibrary& clips() { return clips_; }
    AudioMixer& mixer() { return mixer_; }
    const char* backendName() const { return backend_->name(); }

    // A sound list by name ("game", "ui"): entry i is the source of index i. Registering a name again
    // replaces it.
    void registerList(std::string name, std::vector<Handle<AudioSource>> sources);
    const std::vector<Handle<AudioSource>>* list(const std::string& name) const;

    const std::vector<Played>& played() const { return played_; }
    void clearPlayed() { played_.clear(); }

    // Used by AudioSource.
    void start(AudioSource& s);
    void stop(AudioSource& s);
    void refresh(AudioSource& s);
    bool playing(const AudioSource& s) const { return mixer_.playing(s.voiceId()); }

  private:
    AudioClipLibrary clips_;
    AudioMixer mixer_;
    std::unique_ptr<AudioBackend> backend_; // after the mixer: a device stops pulling before the mixer goes
    std::map<AudioMixer::VoiceId, Handle<AudioSource>> voices_;
    std::map<std::string, std::vector<Handle<AudioSource>>, std::less<>> lists_;
    std::vector<Played> played_;
};

} // namespace engine
