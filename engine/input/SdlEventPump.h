#pragma once
#include <cstdint>

#include "engine/core/Math.h"

struct _SDL_GameController;

namespace engine {

class InputSystem;

// The windowed game's SDL event loop, read once a frame by the input system: keys, the mouse (its left
// button is a touch), fingers, game controllers plugged in and out, window size and the close request.
class SdlEventPump {
  public:
    SdlEventPump();
    ~SdlEventPump();
    SdlEventPump(const SdlEventPump&) = delete;
    SdlEventPump& operator=(const SdlEventPump&) = delete;

    bool ready() const { return ready_; }
    void pump(InputSystem& in);

    // Raw stick reading to -1..1 with a radial dead zone (0.125 .. 0.925, rescaled), so a resting stick
    // reads exactly zero.
    static Vec2 stickFromRaw(int16_t x, int16_t y);

  private:
    void openFirstController(InputSystem& in);
    void closeController(InputSystem& in);
    void trackWindow(InputSystem& in, uint32_t windowId);

    bool ready_ = false;
    _SDL_GameController* pad_ = nullptr;
    int32_t padInstance_ = -1;
    int16_t rawX_ = 0, rawY_ = 0;
};

} // namespace engine
