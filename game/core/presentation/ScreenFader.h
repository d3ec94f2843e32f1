#pragma once
#include "game/GameTypes.h"

namespace game {

// The frame step shared by every screen fader (the level's, the menu's, the map's, the intro's, the credits'
// and the darkening screen's): a full-screen image whose opacity moves toward 1 or 0 by at most speed x
// scaled frame time. Only the opacity changes, never the colour, and nothing else of the image (a fader that
// must not take presses keeps its raycastTarget off in the scene).
struct ScreenFader {
    // One frame; true in the frame the fade to black reaches full black. Fading to clear hides the image's
    // object at the end so it no longer blocks presses.
    static bool step(const Handle<engine::Image>& image, float speed, bool& toBlack, bool& fromBlack);
};

} // namespace game
