/*
 * Drives the menu fade from two request flags. FadeToBlack and FadeFromBlack only set the flags;
 * update passes them each frame to the shared fader step, which moves the image's opacity.
 */
#include "game/frontend/MenuFadeScreenController.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/presentation/ScreenFader.h"

namespace game {

ENGINE_REGISTER(MenuFadeScreenController)

void MenuFadeScreenController::awake() {
    instanceMenuFadeScreenController = self<MenuFadeScreenController>();
}

void MenuFadeScreenController::start() {
    FadeFromBlack();
}

void MenuFadeScreenController::update() {
    // The flags go in by reference, so the step can change them. At the default speed of 1 a full
    // fade takes one second of scaled time.
    ScreenFader::step(fadeScreen, fadeSpeed, shouldFadeToBlack, shouldFadeFromBlack);
}

void MenuFadeScreenController::FadeToBlack() {
    // Both flags are set together, so a new request replaces a fade running the other way.
    shouldFadeToBlack = true;
    shouldFadeFromBlack = false;
}

void MenuFadeScreenController::FadeFromBlack() {
    shouldFadeToBlack = false;
    shouldFadeFromBlack = true;
}

void MenuFadeScreenController::reflect(engine::Reflector<MenuFadeScreenController>& r) {
    r.field("fadeScreen", &MenuFadeScreenController::fadeScreen)
        .field("fadeSpeed", &MenuFadeScreenController::fadeSpeed)
        .field("shouldFadeToBlack", &MenuFadeScreenController::shouldFadeToBlack)
        .field("shouldFadeFromBlack", &MenuFadeScreenController::shouldFadeFromBlack)
        .method("FadeToBlack", &MenuFadeScreenController::FadeToBlack)
        .method("FadeFromBlack", &MenuFadeScreenController::FadeFromBlack);
}

} // namespace game
