#pragma once
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

// An outline of `points` (local space, moved by `offset`), convex or not; it must not cross itself.
class PolygonCollider2D : public Collider2D {
    ENGINE_BEHAVIOUR(PolygonCollider2D, Collider2D)
  public:
    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> p);
    static void reflect(Reflector<PolygonCollider2D>& r);

  protected:
    void buildShapes(const Mat3& toBody, ShapeList& out) const override;
    std::string invalid() const override;

  private:
    std::vector<Vec2> points_;
};

} // namespace engine
