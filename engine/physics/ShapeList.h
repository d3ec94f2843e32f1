#pragma once
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// The Box2D shapes of one collider, in the frame of its body. Outlines that Box2D would reject (no area,
// corners welded together) are refused here instead, so a degenerate collider simply has no shape.
class ShapeList {
  public:
    void addCircle(Vec2 centre, float radius);
    // A convex outline of 3 to 8 corners in any order; false (nothing added) when it has no area.
    bool addConvex(const std::vector<Vec2>& corners);
    // Any simple outline: kept whole when convex with at most 8 corners, else cut into triangles.
    // False (nothing added) when it has no area or crosses itself.
    bool addOutline(std::vector<Vec2> points);

    const std::vector<b2PolygonShape>& polygons() const { return polygons_; }
    const std::vector<b2CircleShape>& circles() const { return circles_; }
    bool empty() const { return polygons_.empty() && circles_.empty(); }

  private:
    std::vector<b2PolygonShape> polygons_;
    std::vector<b2CircleShape> circles_;
};

} // namespace engine
