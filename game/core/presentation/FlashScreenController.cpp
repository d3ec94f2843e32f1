/*
 * Drives the opacity of one image up to 1 or down to 0. The two Flash methods only set a pair of
 * opposite flags; update does the fading and clears a flag when its end is reached. The controller
 * publishes itself in awake, so other code can ask for a flash through the static instance.
 */
#include "game/core/presentation/FlashScreenController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER(FlashScreenController)

namespace {

// Steps toward the target without passing it and returns the target itself on arrival: 0.95 toward
// 1 by 0.1 gives exactly 1. The == tests in update depend on this.
float moveTowards(float current, float target, float maxDelta) {
    if (current < target) return current + maxDelta >= target ? target : current + maxDelta;
    return current - maxDelta <= target ? target : current - maxDelta;
}

} // namespace

void FlashScreenController::awake() {
    instanceMenuFlashScreenController = self<FlashScreenController>();
}

// The scene opens on a fade from white (from whatever opacity the image starts with).
void FlashScreenController::start() {
    FlashFromWhite();
}

// Clearing the opposite flag lets a new request take over a running fade from its present opacity,
// with no jump.
void FlashScreenController::FlashToWhite() {
    shouldFlashToWhite = true;
    shouldFlashFromWhite = false;
}

void FlashScreenController::FlashFromWhite() {
    shouldFlashToWhite = false;
    shouldFlashFromWhite = true;
}

void FlashScreenController::update() {
    // Without an image the flags stay as they are, so a request is kept rather than finished.
    if (!flashScreen.alive()) return;
    engine::Image& image = *flashScreen;
    const float step = flashSpeed * engine::Time::deltaTime();
    if (shouldFlashToWhite) {
        // The fade from white ends by hiding this object, so it has to be shown again before the
        // opacity rises.
        image.gameObject().setActive(true);
        image.color.a = moveTowards(image.color.a, 1, step);
        if (image.color.a == 1) shouldFlashToWhite = false;
    }
    if (shouldFlashFromWhite) {
        image.color.a = moveTowards(image.color.a, 0, step);
        if (image.color.a == 0) {
            shouldFlashFromWhite = false;
            // Hidden, so it stops taking the presses meant for the buttons under it.
            image.gameObject().setActive(false);
        }
    }
}

void FlashScreenController::reflect(engine::Reflector<FlashScreenController>& r) {
    r.field("flashScreen", &FlashScreenController::flashScreen)
        .field("flashSpeed", &FlashScreenController::flashSpeed)
        .field("shouldFlashToWhite", &FlashScreenController::shouldFlashToWhite)
        .field("shouldFlashFromWhite", &FlashScreenController::shouldFlashFromWhite)
        .method("FlashToWhite", &FlashScreenController::FlashToWhite)
        .method("FlashFromWhite", &FlashScreenController::FlashFromWhite);
}

} // namespace game
