#pragma once
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/input/KeyName.h"
#include "engine/ui/ButtonCall.h"

namespace engine {

// A clickable UI object: a press and a release over it call its onClick methods in order, as does its
// shortcut key on a keyboard. A non-interactable button swallows presses and does nothing. Its rectangle
// takes presses with or without an image; the image on the same object is tinted normalColor, or
// disabledColor while not interactable.
class Button : public Behaviour {
    ENGINE_BEHAVIOUR(Button, Behaviour)
  public:
    bool interactable = true;
    std::vector<ButtonCall> onClick;
    KeyName shortcut;
    Color normalColor{1, 1, 1, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

    // Interactable, enabled and active in the hierarchy.
    bool clickable() const;
    // Calls the onClick methods when clickable.
    void click();
    Color tint() const { return interactable ? normalColor : disabledColor; }

    void releaseReferences() override;
    static void reflect(Reflector<Button>& r);
};

} // namespace engine
