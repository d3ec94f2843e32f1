#pragma once
#include "game/GameTypes.h"

namespace game {

// The frame step shared by the menu, map, intro and credits faders: a full-screen image whose opacity moves
// toward 1 or 0 by at most speed x scaled frame time. Only the opacity changes, never the colour.
struct ScreenFader {
    // One frame; true in the frame the fade to black reaches full black. Fading to clear hides the image's
    // object at the end so it no longer blocks presses.
    static bool step(const Handle<engine::Image>& image, float speed, bool& toBlack, bool& fromBlack);
};

} // namespace game
