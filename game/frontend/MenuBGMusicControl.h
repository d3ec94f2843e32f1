#pragma once
#include "game/GameTypes.h"

namespace game {

// The menu music: one object that lives on through the menu scenes and goes away in the intro, the levels,
// the closing cut scene and the credits. Its volume follows the music switch every frame.
class MenuBGMusicControl : public engine::Behaviour {
    ENGINE_BEHAVIOUR(MenuBGMusicControl, engine::Behaviour)
  public:
    static inline Published<MenuBGMusicControl> instance;

    Handle<engine::AudioSource> mainMenuSoundtrack;
    bool musicOn = true;
    bool sfxOn = true;

    void awake() override;
    void start() override;
    void update() override;

    static void reflect(engine::Reflector<MenuBGMusicControl>& r);

  private:
    // A second copy met in a menu scene: on its way out, it does nothing.
    bool duplicate_ = false;
};

} // namespace game
