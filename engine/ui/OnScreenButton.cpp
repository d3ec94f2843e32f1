#include "engine/ui/OnScreenButton.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"

namespace engine {

ENGINE_REGISTER(OnScreenButton)

namespace {
void hold(const std::string& name, bool down) {
    if (Engine* e = Engine::current())
        if (auto* in = e->system<InputSystem>()) in->setVirtualButton(name, down);
}
} // namespace

void OnScreenButton::reflect(Reflector<OnScreenButton>& r) {
    r.field("controlName", &OnScreenButton::controlName);
}

void OnScreenButton::pointerDown() {
    if (pointers_++ == 0) hold(controlName, true);
}

void OnScreenButton::pointerUp() {
    if (pointers_ > 0 && --pointers_ == 0) hold(controlName, false);
}

// Hidden or destroyed under a finger: let go, or the control would stay held.
void OnScreenButton::onDisable() {
    if (pointers_ > 0) hold(controlName, false);
    pointers_ = 0;
}

} // namespace engine
