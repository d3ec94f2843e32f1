#pragma once
#include "engine/core/Reflect.h"

namespace engine {

// The place an on-screen control takes while the player uses keys or a gamepad: the object's UiRect takes
// these values then, and its own again once the screen is pressed or clicked. Fields as on UiRect.
class CompactUiRect : public Behaviour {
    ENGINE_BEHAVIOUR(CompactUiRect, Behaviour)
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    void awake() override;
    void update() override;
    // Switches at once; update() calls it with the input system's choice.
    void setCompact(bool on);
    bool compact() const { return compact_; }

    static void reflect(Reflector<CompactUiRect>& r);

  private:
    struct Rect {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    Rect full_{};
    bool compact_ = false;
};

} // namespace engine
