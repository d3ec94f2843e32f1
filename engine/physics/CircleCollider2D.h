#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A circle of `radius` around `offset`; under a non-uniform scale the larger axis scale sets the radius.
class CircleCollider2D : public Collider2D {
    ENGINE_BEHAVIOUR(CircleCollider2D, Collider2D)
  public:
    float radius() const { return radius_; }
    void setRadius(float r);
    static void reflect(Reflector<CircleCollider2D>& r);

  protected:
    void buildShapes(const Mat3& toBody, ShapeList& out) const override;
    std::string invalid() const override;

  private:
    float radius_ = 0.5f;
};

} // namespace engine
