#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

enum class FillMethod { Simple, Horizontal, Vertical, Radial360 };

inline std::vector<std::pair<const char*, FillMethod>> enumNames(FillMethod) {
    return {{"Simple", FillMethod::Simple},
            {"Horizontal", FillMethod::Horizontal},
            {"Vertical", FillMethod::Vertical},
            {"Radial360", FillMethod::Radial360}};
}

// A sprite (or, without one, a plain rectangle) tinted by `color` over the object's UiRect.
// A filled image shows fillAmount (0..1) of itself: Horizontal from the left (fillOrigin 0) or the right (1),
// Vertical from the bottom (0) or the top (1), Radial360 sweeping from the bottom (0), right (1), top (2) or
// left (3), clockwise unless fillClockwise is false.
// A raycastTarget image takes the presses on its rectangle, whatever its alpha, while it is active: an opaque
// or clear full-screen image in front blocks the buttons under it.
class Image : public Behaviour {
    ENGINE_BEHAVIOUR(Image, Behaviour)
  public:
    std::string sprite;
    Color color;
    bool raycastTarget = true;
    FillMethod fillMethod = FillMethod::Simple;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;

    static void reflect(Reflector<Image>& r);
};

} // namespace engine
