#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

enum class PlaceholderShape { RoundedRect, Rect, Circle, Triangle };

// How a sprite without a PNG looks: everything follows from its name, so the same name always draws the same.
class PlaceholderArt {
  public:
    static uint32_t hash(std::string_view name);
    // A fairly saturated colour picked by the name's hash.
    static Color colour(std::string_view name);
    // A keyword in the name picks the shape ("orb" a circle, "spike" a triangle, "ground" a plain block).
    static PlaceholderShape shape(std::string_view name);
    // The name made readable and short enough to fit on the shape.
    static std::string label(std::string_view name);
    // Black or white, whichever reads better on the colour.
    static Color labelColour(Color background);
};

} // namespace engine
