#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// The scene's game sound list, by index; music and effects share it and obey the two sound settings.
class AudioManager : public engine::Behaviour {
    ENGINE_BEHAVIOUR(AudioManager, engine::Behaviour)
  public:
    static inline Published<AudioManager> instanceAudioManager;

    std::vector<Handle<engine::AudioSource>> soundEffects;
    bool sfxOn = true;
    bool musicOn = true;
    Handle<engine::AudioSource> ambientMusic;
    std::vector<Handle<engine::AudioSource>> doorSFX;

    void awake() override;
    void start() override;

    void PlaySFX(int soundToPlay);
    void StopSFX(int soundToPlay);
    void PlayMusic(int musicToPlay);
    void StopMusic(int musicToStop);

    static void reflect(engine::Reflector<AudioManager>& r);

  private:
    const Handle<engine::AudioSource>* entry(int index) const;
};

} // namespace game
