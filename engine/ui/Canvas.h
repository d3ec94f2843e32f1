#pragma once
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

class World;

// The root of a tree of UI objects, laid out on a reference resolution (1920 x 1080) and scaled to the
// screen: the scale matches the width, the height, or (by default) a blend of the two. Canvases draw in
// ascending sortingOrder; a canvas inside another canvas is part of it.
class Canvas : public Behaviour {
    ENGINE_BEHAVIOUR(Canvas, Behaviour)
  public:
    Vec2 referenceResolution{1920, 1080};
    float matchWidthOrHeight = 0.5f; // 0 matches the width, 1 the height
    int sortingOrder = 0;

    ~Canvas() override;

    // Pixels per canvas unit on a screen of `screen` pixels.
    float scaleFor(Vec2 screen) const;

    // The canvases of a world that have been created and not destroyed, so the layout need not search every
    // object for them each frame.
    static std::vector<Canvas*> created(const World& world);

    void awake() override;
    void onDestroy() override;

    static void reflect(Reflector<Canvas>& r);
};

} // namespace engine
