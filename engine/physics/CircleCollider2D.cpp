/*
 * Describes a circle in the body's frame from a radius and an offset, and asks for a rebuild when
 * the radius changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeList.h"

namespace engine {

ENGINE_REGISTER(CircleCollider2D)

void CircleCollider2D::reflect(Reflector<CircleCollider2D>& r) {
    r.field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

std::string CircleCollider2D::invalid() const {
    return radius_ > 0 ? std::string() : "radius must be positive";
}

void CircleCollider2D::buildShapes(const Mat3& toBody, ShapeList& out) const {
    // Lengths are never negative, so mirroring keeps the radius positive: scale (-2, 3) turns 0.5
    // into 1.5.
    const float scale = std::max(toBody.applyVector({1, 0}).length(), toBody.applyVector({0, 1}).length());
    out.addCircle(toBody.apply(offset()), radius_ * scale);
}

} // namespace engine
