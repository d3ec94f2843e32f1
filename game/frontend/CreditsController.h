#pragma once
#include "game/GameTypes.h"

namespace game {

// The credits: fade in, and a back button that fades out to the main menu.
class CreditsController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CreditsController, engine::Behaviour)
  public:
    Handle<engine::Image> fadeScreen;
    float fadeSpeed = 1;
    bool shouldFadeToBlack = false;
    bool shouldFadeFromBlack = false;

    void start() override;
    void update() override;

    void FadeToBlack();
    void FadeFromBlack();
    void toMainMenu();
    Routine toMainMenuCo();

    static void reflect(engine::Reflector<CreditsController>& r);
};

} // namespace game
