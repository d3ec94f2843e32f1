#pragma once
#include <array>
#include <utility>

#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection { Vertical, Horizontal };
inline std::array<std::pair<const char*, CapsuleDirection>, 2> enumNames(CapsuleDirection) {
    return {{{"Vertical", CapsuleDirection::Vertical}, {"Horizontal", CapsuleDirection::Horizontal}}};
}

// A box of `size` with round ends on its long axis (`direction`); shorter than wide, it is a circle.
class CapsuleCollider2D : public Collider2D {
    ENGINE_BEHAVIOUR(CapsuleCollider2D, Collider2D)
  public:
    Vec2 size() const { return size_; }
    void setSize(Vec2 s);
    CapsuleDirection direction() const { return direction_; }
    void setDirection(CapsuleDirection d);
    static void reflect(Reflector<CapsuleCollider2D>& r);

  protected:
    void buildShapes(const Mat3& toBody, ShapeList& out) const override;
    std::string invalid() const override;

  private:
    Vec2 size_{0.5f, 1};
    CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

} // namespace engine
