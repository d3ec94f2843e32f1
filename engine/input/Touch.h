#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

inline std::vector<std::pair<const char*, TouchPhase>> enumNames(TouchPhase) {
    return {{"Began", TouchPhase::Began},
            {"Moved", TouchPhase::Moved},
            {"Stationary", TouchPhase::Stationary},
            {"Ended", TouchPhase::Ended},
            {"Canceled", TouchPhase::Canceled}};
}

// One finger on the screen (the mouse's left button counts as one). Positions are in screen pixels from the
// bottom-left corner, y up, like the world; deltaPosition is the movement since the last frame.
struct Touch {
    int64_t fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Canceled;
};

// What the UI hit-tests: presses, drags and releases of the mouse and of fingers, in the order they came,
// in the same coordinates as Touch.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    int64_t pointerId = 0;
    Kind kind = Kind::Down;
    Vec2 position;
};

} // namespace engine
