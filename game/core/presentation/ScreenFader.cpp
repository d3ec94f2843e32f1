/*
 * Advances a full-screen fade by one frame and clears the caller's flag, passed by reference, when
 * that fade ends.
 */
#include "game/core/presentation/ScreenFader.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game {

bool ScreenFader::step(const Handle<engine::Image>& image, float speed, bool& toBlack, bool& fromBlack) {
    // A missing image leaves both flags set and never reports black.
    if (!image.alive()) return false;
    const float delta = speed * engine::Time::deltaTime();
    bool reachedBlack = false;
    if (toBlack) {
        image->gameObject().setActive(true);
        image->color.a = engine::moveTowards(image->color.a, 1, delta);
        // Clearing toBlack here makes the true result last one frame, so the caller can act on it
        // once.
        if (image->color.a == 1) {
            toBlack = false;
            reachedBlack = true;
        }
    }
    if (fromBlack) {
        image->color.a = engine::moveTowards(image->color.a, 0, delta);
        if (image->color.a == 0) {
            fromBlack = false;
            image->gameObject().setActive(false);
        }
    }
    return reachedBlack;
}

} // namespace game
