#include "engine/physics/Collision2D.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

Handle<RigidBody2D> Collision2D::rigidbody() const {
    return otherBody_ ? otherBody_->self<RigidBody2D>() : Handle<RigidBody2D>();
}

Handle<RigidBody2D> Collision2D::ownRigidbody() const {
    return ownBody_ ? ownBody_->self<RigidBody2D>() : Handle<RigidBody2D>();
}

Object& Collision2D::gameObject() const {
    return other_->gameObject();
}

} // namespace engine
