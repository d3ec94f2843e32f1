/*
 * Describes a box as one convex shape of four corners in the body's frame, and asks for a rebuild
 * when its size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

ENGINE_REGISTER(BoxCollider2D)

void BoxCollider2D::reflect(Reflector<BoxCollider2D>& r) {
    r.field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::setSize(Vec2 s) {
    size_ = s;
    shapeChanged();
}

std::string BoxCollider2D::invalid() const {
    return size_.x > 0 && size_.y > 0 ? std::string() : "size must be positive";
}

// Each corner is mapped separately, so scale and mirroring apply: size (2, 1) without offset
// starts from (±1, ±0.5).
void BoxCollider2D::buildShapes(const Mat3& toBody, ShapeList& out) const {
    const Vec2 h = size_ * 0.5f, o = offset();
    out.addConvex({toBody.apply({o.x - h.x, o.y - h.y}), toBody.apply({o.x + h.x, o.y - h.y}),
                   toBody.apply({o.x + h.x, o.y + h.y}), toBody.apply({o.x - h.x, o.y + h.y})});
}

} // namespace engine
