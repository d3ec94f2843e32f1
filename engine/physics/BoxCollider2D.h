#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

// A rectangle of `size` centred on `offset`, in the object's local space.
class BoxCollider2D : public Collider2D {
    ENGINE_BEHAVIOUR(BoxCollider2D, Collider2D)
  public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    static void reflect(Reflector<BoxCollider2D>& r);

  protected:
    void buildShapes(const Mat3& toBody, ShapeList& out) const override;
    std::string invalid() const override;

  private:
    Vec2 size_{1, 1};
};

} // namespace engine
