#pragma once
#include "game/GameTypes.h"

namespace game {

// Fades a full-screen white image in and out, for teleports and magic.
class FlashScreenController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(FlashScreenController, engine::Behaviour)
  public:
    static inline Published<FlashScreenController> instanceMenuFlashScreenController;

    Handle<engine::Image> flashScreen;
    float flashSpeed = 1;
    bool shouldFlashToWhite = false;
    bool shouldFlashFromWhite = false;

    void awake() override;
    void start() override;
    void update() override;
    void FlashToWhite();
    void FlashFromWhite();

    static void reflect(engine::Reflector<FlashScreenController>& r);
};

} // namespace game
