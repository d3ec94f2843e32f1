#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace engine {

ENGINE_REGISTER(Canvas)

namespace {
std::vector<Canvas*>& registry() {
    static std::vector<Canvas*> all;
    return all;
}
} // namespace

Canvas::~Canvas() {
    std::erase(registry(), this);
}

void Canvas::awake() {
    if (std::find(registry().begin(), registry().end(), this) == registry().end()) registry().push_back(this);
}

void Canvas::onDestroy() {
    std::erase(registry(), this);
}

std::vector<Canvas*> Canvas::created(const World& world) {
    std::vector<Canvas*> out;
    for (Canvas* c : registry())
        if (&c->gameObject().world() == &world) out.push_back(c);
    return out;
}

void Canvas::reflect(Reflector<Canvas>& r) {
    r.field("referenceResolution", &Canvas::referenceResolution)
        .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .field("sortingOrder", &Canvas::sortingOrder);
}

float Canvas::scaleFor(Vec2 screen) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blended in log space, so a screen twice as wide and half as high keeps the scale at 1.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(w + (h - w) * m);
}

} // namespace engine
