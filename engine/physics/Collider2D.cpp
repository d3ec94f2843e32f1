/*
 * Holds the settings common to all collider shapes and passes changes on to the physics system.
 * While system_ is null, the setters only store their value.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_fixture.h>

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

ENGINE_REGISTER(Collider2D)

void Collider2D::reflect(Reflector<Collider2D>& r) {
    r.field("isTrigger", &Collider2D::trigger_)
        .field("friction", &Collider2D::friction_)
        .field("bounciness", &Collider2D::bounciness_)
        .field("offset", &Collider2D::offset_);
}

void Collider2D::setTrigger(bool on) {
    // Setting the same value again must not re-create the collider, which would send needless
    // exits and enters.
    if (trigger_ == on) return;
    trigger_ = on;
    if (system_) system_->changeKind(*this);
}

void Collider2D::setFriction(float f) {
    friction_ = f;
    shapeChanged();
}

void Collider2D::setBounciness(float b) {
    bounciness_ = b;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 o) {
    offset_ = o;
    shapeChanged();
}

void Collider2D::shapeChanged() {
    if (system_) system_->rebuild(*this);
}

Handle<RigidBody2D> Collider2D::attachedRigidbody() const {
    return attached_ ? attached_->self<RigidBody2D>() : Handle<RigidBody2D>();
}

void Collider2D::onEnable() {
    if (PhysicsSystem* s = PhysicsSystem::find()) s->addCollider(*this);
}

void Collider2D::onDisable() {
    if (system_) system_->removeCollider(*this);
}

// The system is looked up afresh instead of through system_, so forget() is also reached when
// system_ is null.
void Collider2D::onDestroy() {
    if (PhysicsSystem* s = PhysicsSystem::find()) s->forget(*this);
}

// Valid only for fixtures whose user data holds a Collider2D pointer; the cast cannot check this.
Collider2D* Collider2D::fromFixture(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

} // namespace engine
