/*
 * Turns anchors, pivot, offset and size into a rectangle inside the parent's. UiLayout calls
 * layoutIn level by level down from the canvas, and the canvas position methods read that result
 * back for the current screen.
 */
#include "engine/ui/UiRect.h"

#include "engine/ui/UiLayout.h"

namespace engine {

ENGINE_REGISTER(UiRect)

void UiRect::reflect(Reflector<UiRect>& r) {
    r.field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("anchoredPosition", &UiRect::anchoredPosition)
        .field("sizeDelta", &UiRect::sizeDelta);
}

RectF UiRect::layoutIn(const RectF& parent) const {
    const Vec2 lo{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
    const Vec2 hi{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
    const Vec2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    // With the default fields in a parent of 0,0,800,600, both anchors and the pivot land on
    // 400,300, giving the rectangle 350,250,100,100.
    const Vec2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                       lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

Vec2 UiRect::canvasPosition() const {
    auto placed = UiLayout::place(gameObject(), UiLayout::currentScreen());
    // Under no canvas the offset itself stands in for the position, so setting p then stores p.
    if (!placed) return anchoredPosition;
    const RectF& r = placed->canvasRect;
    return {r.x + r.w * pivot.x, r.y + r.h * pivot.y};
}

void UiRect::setCanvasPosition(Vec2 p) {
    const Vec2 now = canvasPosition();
    // The pivot moves one for one with anchoredPosition, so adding the difference is enough
    // whatever the anchors are.
    anchoredPosition += p - now;
}

} // namespace engine
