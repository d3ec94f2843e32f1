/*
 * Asks the input system on awake and on update whether keys are in use, and moves the object's
 * UiRect between two places accordingly. compact_ records the place in use, so the UiRect is
 * written only on a change.
 */
#include "engine/ui/CompactUiRect.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiRect.h"

namespace engine {

ENGINE_REGISTER(CompactUiRect)

void CompactUiRect::reflect(Reflector<CompactUiRect>& r) {
    r.field("anchorMin", &CompactUiRect::anchorMin)
        .field("anchorMax", &CompactUiRect::anchorMax)
        .field("pivot", &CompactUiRect::pivot)
        .field("anchoredPosition", &CompactUiRect::anchoredPosition)
        .field("sizeDelta", &CompactUiRect::sizeDelta)
        .property("compact", [](const CompactUiRect& c) { return c.compact(); });
}

void CompactUiRect::awake() {
    update();
}

void CompactUiRect::update() {
    const InputSystem* input = Engine::current() ? Engine::current()->system<InputSystem>() : nullptr;
    // Without an engine or an input system the full place is used.
    setCompact(input && input->keysInUse());
}

void CompactUiRect::setCompact(bool on) {
    if (on == compact_) return;
    UiRect* r = gameObject().findComponent<UiRect>();
    // compact_ is left as it was, so a later update tries again once there is a live UiRect.
    if (!r || !r->alive()) return;
    // The full place is taken when leaving it, so a control moved by code comes back where it was.
    if (on) full_ = {r->anchorMin, r->anchorMax, r->pivot, r->anchoredPosition, r->sizeDelta};
    // On the way back, full_ overwrites whatever was changed on the UiRect while compact.
    const Rect use = on ? Rect{anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta} : full_;
    r->anchorMin = use.anchorMin;
    r->anchorMax = use.anchorMax;
    r->pivot = use.pivot;
    r->anchoredPosition = use.anchoredPosition;
    r->sizeDelta = use.sizeDelta;
    compact_ = on;
}

} // namespace engine
