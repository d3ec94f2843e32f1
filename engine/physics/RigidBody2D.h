#pragma once
#include <array>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/physics/BodyLink.h"

namespace engine {

class Collider2D;
class PhysicsSystem;

enum class BodyType { Dynamic, Kinematic, Static };
inline std::array<std::pair<const char*, BodyType>, 3> enumNames(BodyType) {
    return {
        {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}}};
}

// Force: a push spread over the next physics step. Impulse: a change of momentum at once.
enum class ForceMode { Force, Impulse };

// A Box2D body that moves its object. Colliders on the object and below it (down to the next body) are
// its shapes. The body's mass is `mass`, whatever the size of its colliders; triggers add no mass.
// Setting the object's transform from code teleports the body and keeps its velocity.
class alignas(64) RigidBody2D : public Behaviour {
    ENGINE_BEHAVIOUR(RigidBody2D, Behaviour)
  public:
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    void setVelocityX(float x);
    void setVelocityY(float y);
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);
    // Moves the body to `target` in the next step, through the solver, so walls stop it. Box2D lets a body
    // travel at most 2 units per step, so a longer move takes the steps it needs. The velocity is kept.
    void movePosition(Vec2 target);
    Vec2 position() const;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType t);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float s);
    float mass() const { return mass_; }
    void setMass(float m);
    float linearDrag() const { return linearDrag_; }
    void setLinearDrag(float d);
    // The body's own setting; the freezeRotation constraint below also keeps it from turning.
    bool fixedRotation() const { return fixedRotation_; }
    void setFixedRotation(bool on);

    // Constraints: a frozen axis does not move, whatever forces and contacts say.
    void setConstraints(bool freezePositionX, bool freezePositionY, bool freezeRotation);
    void freezeAll() { setConstraints(true, true, true); }
    // Frees both position axes; rotation keeps its constraint.
    void releasePosition() { setConstraints(false, false, freezeRotation_); }
    bool positionXFrozen() const { return freezeX_; }
    bool positionYFrozen() const { return freezeY_; }
    bool rotationFrozen() const { return freezeRotation_; }

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflector<RigidBody2D>& r);

  private:
    friend class PhysicsSystem;
    friend class ContactTracker;
    void refreshBody();

    // What every physics step reads and writes fills the object's first two cache lines, beside the base's
    // few fields: the flags, the step velocity and the link's own first part.
    bool freezeX_ = false, freezeY_ = false, freezeRotation_ = false;
    bool childColliders_ = false; // one of the colliders is on another object (below this one)
    bool moveActive_ = false;     // a movePosition is under way: move_ holds it
    bool moveStepping_ = false;   // set for the step in flight
    Vec2 stepVelocity_;           // the velocity the last step left, which its contacts report
    BodyLink link_;
    struct Move {
        Vec2 target;
        Vec2 keep; // the velocity to give back
        Vec2 from; // position before this step
        float planned = 0;
        int stepsLeft = 0;
    } move_;
    Vec2 frozenAt_;

    BodyType type_ = BodyType::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    float linearDrag_ = 0;
    bool fixedRotation_ = false;
    PhysicsSystem* system_ = nullptr;
    Handle<RigidBody2D> handle_;         // held while in the world
    std::vector<Collider2D*> colliders_; // in creation order
    Vec2 velocity_;                      // kept while there is no body
};

} // namespace engine
