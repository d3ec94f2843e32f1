/*
 * Keeps each canvas in a shared list from awake() until it is destroyed, and computes the scale
 * for a screen size. created() narrows that list to one world.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/CreatedList.h"

namespace engine {

ENGINE_REGISTER(Canvas)

Canvas::~Canvas() {
    // Erases by pointer, so it does nothing when onDestroy() has already taken the canvas out.
    CreatedList<Canvas>::remove(this);
}

void Canvas::awake() {
    CreatedList<Canvas>::add(this);
}

void Canvas::onDestroy() {
    CreatedList<Canvas>::remove(this);
}

std::vector<Canvas*> Canvas::created(const World& world) {
    std::vector<Canvas*> out;
    CreatedList<Canvas>::forEachIn(world, [&](Canvas* c) { out.push_back(c); });
    return out;
}

void Canvas::reflect(Reflector<Canvas>& r) {
    r.field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFor(Vec2 screen) const {
    // The logarithms below need positive ratios, so a zero or negative size gives scale 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blended in log space, so a screen twice as wide and half as high keeps the scale at 1.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 3840 x 1080 screen on the default reference has w = 1 and h = 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(w + (h - w) * m);
}

} // namespace engine
