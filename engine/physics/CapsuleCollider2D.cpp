/*
 * Builds a capsule in the body's frame from a box and two circles, or from a single circle when no
 * straight part is left.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "engine/physics/ShapeList.h"

namespace engine {

ENGINE_REGISTER(CapsuleCollider2D)

void CapsuleCollider2D::reflect(Reflector<CapsuleCollider2D>& r) {
    r.field("size", &CapsuleCollider2D::size_).field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::setSize(Vec2 s) {
    size_ = s;
    shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection d) {
    direction_ = d;
    shapeChanged();
}

std::string CapsuleCollider2D::invalid() const {
    return size_.x > 0 && size_.y > 0 ? std::string() : "size must be positive";
}

// Box2D has no capsule: a box between two circles makes one.
void CapsuleCollider2D::buildShapes(const Mat3& toBody, ShapeList& out) const {
    // The mapped unit axes give the scale along each side and the direction of the capsule.
    const Vec2 ex = toBody.applyVector({1, 0}), ey = toBody.applyVector({0, 1});
    const float lx = ex.length(), ly = ey.length();
    // An axis scaled to zero yields no shapes and would divide by zero below.
    if (lx <= 0 || ly <= 0) return;
    const bool vertical = direction_ == CapsuleDirection::Vertical;
    // Size (0.5, 1) standing vertical at scale 1 gives across = 0.25, along = 0.5 and half = 0.25.
    const float across = (vertical ? size_.x * lx : size_.y * ly) * 0.5f; // the radius
    const float along = (vertical ? size_.y * ly : size_.x * lx) * 0.5f;
    const Vec2 axis = vertical ? ey / ly : ex / lx;
    const Vec2 side{-axis.y, axis.x};
    const Vec2 centre = toBody.apply(offset());
    const float half = std::max(0.0f, along - across); // from the centre to each end's circle
    // Without this, a capsule no longer than wide would add a box with almost no area.
    if (half < 1e-4f) {
        out.addCircle(centre, across);
        return;
    }
    const Vec2 a = centre + axis * half, b = centre - axis * half;
    out.addConvex({a + side * across, a - side * across, b - side * across, b + side * across});
    out.addCircle(a, across);
    out.addCircle(b, across);
}

} // namespace engine
