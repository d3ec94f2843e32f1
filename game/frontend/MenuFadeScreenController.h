#pragma once
#include "game/GameTypes.h"

namespace game {

// The menu scenes' screen fader; fades in from black on its first frame.
class MenuFadeScreenController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(MenuFadeScreenController, engine::Behaviour)
  public:
    static inline Published<MenuFadeScreenController> instanceMenuFadeScreenController;

    Handle<engine::Image> fadeScreen;
    float fadeSpeed = 1;
    bool shouldFadeToBlack = false;
    bool shouldFadeFromBlack = false;

    void awake() override;
    void start() override;
    void update() override;

    void FadeToBlack();
    void FadeFromBlack();

    static void reflect(engine::Reflector<MenuFadeScreenController>& r);
};

} // namespace game
