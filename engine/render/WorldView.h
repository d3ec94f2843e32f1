#pragma once
#include "engine/core/Math.h"

namespace engine {

// Maps world units (y up) to screen pixels (y down) for an orthographic camera: `halfHeight` world units
// fill half the screen's height, so a wider window shows more to the sides, never less above and below.
struct WorldView {
    Vec2 centre{0, 0};
    float halfHeight = 5.4f;
    int width = 1280, height = 720;

    float pixelsPerUnit() const {
        return halfHeight > 0 ? static_cast<float>(height) / (2 * halfHeight) : 1.0f;
    }
    Vec2 toScreen(Vec2 w) const {
        const float ppu = pixelsPerUnit();
        return {(w.x - centre.x) * ppu + static_cast<float>(width) / 2,
                static_cast<float>(height) / 2 - (w.y - centre.y) * ppu};
    }
    Vec2 toWorld(Vec2 s) const {
        const float ppu = pixelsPerUnit();
        return {(s.x - static_cast<float>(width) / 2) / ppu + centre.x,
                (static_cast<float>(height) / 2 - s.y) / ppu + centre.y};
    }
};

} // namespace engine
