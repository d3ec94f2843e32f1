#pragma once
#include "game/GameTypes.h"

namespace game {

// The settings scene's two switches, music and sound effects, each an on and an off button drawn selected
// or not.
class MusicSFXController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(MusicSFXController, engine::Behaviour)
  public:
    static inline Published<MusicSFXController> instanceMusicSFXController;

    bool musicOn = true;
    bool sfxOn = true;
    Handle<Object> musicOnTrue, musicOnFalse, musicOffTrue, musicOffFalse;
    Handle<Object> sfxOnTrue, sfxOnFalse, sfxOffTrue, sfxOffFalse;

    void awake() override;
    void update() override;

    void musicOnFUNC();
    void musicOffFUNC();
    void sfxOnFUNC();
    void sfxOffFUNC();

    static void reflect(engine::Reflector<MusicSFXController>& r);
};

} // namespace game
