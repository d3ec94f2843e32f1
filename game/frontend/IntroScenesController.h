#pragma once
#include "game/GameTypes.h"

namespace game {

// One scene of the intro story: fades in, plays its narration once two seconds in, and fades out to the next
// intro scene, or to the map when skipped or finished.
class IntroScenesController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(IntroScenesController, engine::Behaviour)
  public:
    Handle<engine::Image> fadeScreen;
    float fadeSpeed = 1;
    bool shouldFadeToBlack = false;
    bool shouldFadeFromBlack = false;
    bool changeToMapMenu = false;
    Handle<engine::AudioSource> introScriptVoiceActing;
    bool checkVoiceActing = false;

    void start() override;
    void update() override;

    void FadeToBlack();
    void FadeFromBlack();
    void passToNextScene();
    void toMapMenuButton();
    void introScriptVoiceActingFUNC();
    Routine introScriptVoiceActingCO();

    static void reflect(engine::Reflector<IntroScenesController>& r);
};

} // namespace game
