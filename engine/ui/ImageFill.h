#pragma once
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// What a Radial360 sweep covers: the whole rectangle, or the ellipse inscribed in it (a round dial).
enum class RadialShape { Rectangle, Ellipse };

// The shapes of a filled image, in the rectangle's own coordinates (y up).
class ImageFill {
  public:
    // The part of `r` a Horizontal (origin 0 left, 1 right) or Vertical (0 bottom, 1 top) fill shows.
    static RectF linear(const RectF& r, bool horizontal, float amount, int origin);
    // A Radial360 fill as convex pieces (triangles from the centre), sweeping `amount` of a turn from the
    // bottom (origin 0), right (1), top (2) or left (3). The sweep runs on the rectangle stretched to a
    // square, so a quarter always fills one quadrant. Empty at 0 or less.
    static std::vector<std::vector<Vec2>> radial(const RectF& r, float amount, int origin, bool clockwise,
                                                 RadialShape shape = RadialShape::Rectangle);
};

} // namespace engine
