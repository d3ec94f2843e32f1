#include "engine/ui/Button.h"

namespace engine {

ENGINE_REGISTER(Button)

void Button::reflect(Reflector<Button>& r) {
    r.field("interactable", &Button::interactable)
        .field("onClick", &Button::onClick)
        .field("shortcut", &Button::shortcut)
        .field("normalColor", &Button::normalColor)
        .field("disabledColor", &Button::disabledColor);
}

bool Button::clickable() const {
    return interactable && isActiveAndEnabled();
}

void Button::click() {
    if (!clickable()) return;
    // A method may change the list (or destroy this button): call from a copy.
    const std::vector<ButtonCall> calls = onClick;
    for (const auto& c : calls)
        c.invoke();
}

void Button::releaseReferences() {
    onClick.clear();
    Behaviour::releaseReferences();
}

} // namespace engine
