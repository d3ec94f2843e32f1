#pragma once
#include "game/GameTypes.h"

namespace game {

// The darkening screen: a full-screen black overlay, kept on an always-active object, that a darkball on the
// hero fades in, holds for two seconds and fades out. It takes no presses, so the on-screen controls work
// while the screen is dark. Every scene where darkballs fly holds one.
class DarkballFadeScreenController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DarkballFadeScreenController, engine::Behaviour)
  public:
    static inline Published<DarkballFadeScreenController> instanceDarkballFadeScreenController;

    Handle<engine::Image> fadeScreen;
    float fadeSpeed = 1;
    bool shouldFadeToBlack = false;
    bool shouldFadeFromBlack = false;

    void start() override;
    void update() override;

    void FadeToBlack();
    void FadeFromBlack();
    // Fades to black and back two seconds later, but only while the hero is open to harm.
    Routine darkenTheScreenCO();
    // Starts the darkening on this screen, whoever asks.
    void darkenTheScreenFunc();

    static void reflect(engine::Reflector<DarkballFadeScreenController>& r);
};

} // namespace game
