#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BodyLink.h"

class b2Fixture;

namespace engine {

class PhysicsSystem;
class RigidBody2D;
class ShapeList;

// The base of every collider shape. It belongs to the nearest enabled RigidBody2D on its object or above
// it; without one it gets a static body of its own that follows the object's transform. Shapes follow the
// object's world scale, and a negative x scale mirrors them.
// A trigger reports onTrigger* contacts and lets bodies through; a solid collider reports onCollision*.
// Disabling the collider (or its object) removes it from the world: touching pairs get an exit.
class Collider2D : public Behaviour {
    ENGINE_BEHAVIOUR(Collider2D, Behaviour)
  public:
    bool isTrigger() const { return trigger_; }
    // Re-creates the collider: what already touches it gets an exit of the old kind and an enter of the new.
    void setTrigger(bool on);
    float friction() const { return friction_; }
    void setFriction(float f);
    float bounciness() const { return bounciness_; }
    void setBounciness(float b);
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 o);

    // The body that carries this collider; empty for a collider on its own static body.
    Handle<RigidBody2D> attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    static void reflect(Reflector<Collider2D>& r);

  protected:
    // The shapes in the body's frame; `toBody` maps the object's local space there (scale, mirroring).
    virtual void buildShapes(const Mat3& toBody, ShapeList& out) const = 0;
    // A fault in the collider's content values, "" when there is none.
    virtual std::string invalid() const { return {}; }
    // For the shapes' setters.
    void shapeChanged();

  private:
    friend class PhysicsSystem;
    friend class ContactTracker;
    friend class LayerFilter;
    static Collider2D* fromFixture(const b2Fixture* f);

    // What the contact passes read comes first, beside the base's few fields.
    b2Body* body_ = nullptr;          // where the fixtures are
    RigidBody2D* attached_ = nullptr; // the body's owner, or null when on the own static body
    uint32_t generation_ = 0;         // bumped when the collider leaves the world or changes kind
    int layer_ = 0;

    bool trigger_ = false;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    Vec2 offset_;

    PhysicsSystem* system_ = nullptr;
    BodyLink own_; // the own static body
    std::vector<b2Fixture*> fixtures_;
    Mat3 toBody_;
    Handle<Collider2D> handle_; // held while in the world
    bool faultReported_ = false;
};

} // namespace engine
