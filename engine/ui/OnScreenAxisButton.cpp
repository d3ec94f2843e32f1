/*
 * Counts the pointers held on the arrow, pressing the axis for the first and releasing it for the
 * last. The axis and value are remembered at the press, so the release undoes that same press.
 */
#include "engine/ui/OnScreenAxisButton.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

ENGINE_REGISTER(OnScreenAxisButton)

namespace {
InputSystem* inputSystem() {
    Engine* e = Engine::current();
    return e ? e->system<InputSystem>() : nullptr;
}
} // namespace

void OnScreenAxisButton::reflect(Reflector<OnScreenAxisButton>& r) {
    r.field("axisName", &OnScreenAxisButton::axisName).field("value", &OnScreenAxisButton::value);
}

void OnScreenAxisButton::pointerDown() {
    if (pointers_++ > 0) return;
    heldAxis_ = axisName;
    heldValue_ = value;
    if (auto* in = inputSystem()) in->pressAxis(heldAxis_, heldValue_);
}

void OnScreenAxisButton::pointerUp() {
    // A release with no counted press, as after onDisable() cleared the count, is ignored instead
    // of driving it negative.
    if (pointers_ == 0 || --pointers_ > 0) return;
    if (auto* in = inputSystem()) in->releaseAxis(heldAxis_, heldValue_);
}

void OnScreenAxisButton::onDisable() {
    if (pointers_ > 0)
        if (auto* in = inputSystem()) in->releaseAxis(heldAxis_, heldValue_);
    pointers_ = 0;
}

} // namespace engine
