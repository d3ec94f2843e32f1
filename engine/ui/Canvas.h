#pragma once
#include "engine/core/Reflect.h"

namespace engine {

// The root of a tree of UI objects, laid out on a reference resolution (1920 x 1080) and scaled to the
// screen: the scale matches the width, the height, or (by default) a blend of the two. Canvases draw in
// ascending sortingOrder; a canvas inside another canvas is part of it.
class Canvas : public Behaviour {
    ENGINE_BEHAVIOUR(Canvas, Behaviour)
  public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f; // 0 matches the width, 1 the height
    int sortingOrder = 0;

    // Pixels per canvas unit on a screen of `screen` pixels.
    float scaleFor(Vec2 screen) const;

    static void reflect(Reflector<Canvas>& r);
};

} // namespace engine
