#pragma once
#include "engine/core/Reflect.h"
#include "engine/render/Painter.h"

namespace engine {

// Where a UI object sits inside its parent's rectangle, in canvas units: the anchors are fractions of the
// parent rectangle (0,0 its bottom-left corner, 1,1 its top-right), the pivot a fraction of this one;
// anchoredPosition moves the pivot from the anchor point and sizeDelta is the size beyond the anchors' span.
// An object under a canvas without a UiRect fills its parent. The object's transform plays no part.
class UiRect : public Behaviour {
    ENGINE_BEHAVIOUR(UiRect, Behaviour)
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // This rectangle inside `parent`; both y up, in the same units.
    RectF layoutIn(const RectF& parent) const;

    // The pivot's place on its canvas, in canvas units from the canvas's bottom-left corner, for the current
    // screen; setting it moves anchoredPosition (moving a panel onto another rectangle's place).
    Vec2 canvasPosition() const;
    void setCanvasPosition(Vec2 p);

    static void reflect(Reflector<UiRect>& r);
};

} // namespace engine
