#pragma once
#include "game/GameTypes.h"

namespace game {

// The music under the intro: carried from the first intro scene through the others, removed on the map.
class IntroSceneBGMusicController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(IntroSceneBGMusicController, engine::Behaviour)
  public:
    Handle<engine::AudioSource> introSceneBGMusic;

    void start() override;
    void update() override;

    static void reflect(engine::Reflector<IntroSceneBGMusicController>& r);
};

} // namespace game
