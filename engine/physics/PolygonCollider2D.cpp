/*
 * Holds a polygon outline and passes it to ShapeList::addOutline for two purposes: invalid() tries
 * it on a throwaway list to explain a refusal, and buildShapes() adds it to the body's real list.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

ENGINE_REGISTER(PolygonCollider2D)

void PolygonCollider2D::reflect(Reflector<PolygonCollider2D>& r) {
    r.field("points", &PolygonCollider2D::points_);
}

void PolygonCollider2D::setPoints(std::vector<Vec2> p) {
    points_ = std::move(p);
    shapeChanged();
}

std::string PolygonCollider2D::invalid() const {
    if (points_.size() < 3) return "points: expected at least 3 points";
    ShapeList probe;
    if (!probe.addOutline(points_)) return "points: the outline has no area or crosses itself";
    return {};
}

void PolygonCollider2D::buildShapes(const Mat3& toBody, ShapeList& out) const {
    std::vector<Vec2> p;
    p.reserve(points_.size());
    // The offset goes in before toBody, so it is measured in the same space as points_.
    for (Vec2 v : points_)
        p.push_back(toBody.apply(v + offset()));
    out.addOutline(std::move(p));
}

} // namespace engine
