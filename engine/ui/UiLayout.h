#pragma once
#include <optional>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

class Canvas;
class Object;
class World;

// Lays out the UI for a screen size. "Screen" rectangles are in pixels from the screen's bottom-left corner,
// y up (the same space as touches); "canvas" rectangles in canvas units from the canvas's bottom-left.
class UiLayout {
  public:
    struct Element {
        Object* object; // valid for the frame it was laid out in
        RectF screenRect;
        float scale; // pixels per canvas unit
    };
    struct Placement {
        RectF canvasRect;
        RectF screenRect;
        float scale;
        const Canvas* canvas;
    };

    // Every active object of the enabled root canvases, in drawing order: canvases by ascending sortingOrder
    // (then hierarchy order), each depth first with parents before children and earlier siblings first.
    // What comes later lies on top. Sliders move their fills on the way.
    static std::vector<Element> build(World& world, Vec2 screen);
    // Refreshes the sliders that build() would, without laying anything out.
    static void refreshSliders(World& world, Vec2 screen);
    // Where an object is, active or not; nothing when it is not under a canvas.
    static std::optional<Placement> place(const Object& o, Vec2 screen);
    // The input system's screen, or the reference size when there is none.
    static Vec2 currentScreen();
    // From the UI's y-up screen space to the painter's y-down pixels.
    static RectF toPainter(const RectF& r, float screenHeight) {
        return {r.x, screenHeight - r.y - r.h, r.w, r.h};
    }
    static Vec2 toPainter(Vec2 p, float screenHeight) { return {p.x, screenHeight - p.y}; }
};

} // namespace engine
