/*
 * Keeps a body's settings in fields and passes changes on to the physics system. Enabling joins
 * the system and disabling leaves it; in between, each settings setter stores its value first and
 * then calls refreshBody(), which does nothing while system_ is null. Velocity has two homes, the
 * Box2D body while one is linked and velocity_ otherwise, so velocity() and setVelocity() choose
 * between them.
 */
#include "engine/physics/RigidBody2D.h"

#include <box2d/b2_body.h>

#include "engine/core/Object.h"
#include "engine/physics/PhysicsSystem.h"

namespace engine {

ENGINE_REGISTER(RigidBody2D)

void RigidBody2D::reflect(Reflector<RigidBody2D>& r) {
    r.field("bodyType", &RigidBody2D::type_)
        .field("gravityScale", &RigidBody2D::gravityScale_)
        .field("mass", &RigidBody2D::mass_)
        .field("linearDrag", &RigidBody2D::linearDrag_)
        .field("fixedRotation", &RigidBody2D::fixedRotation_)
        .field("freezePositionX", &RigidBody2D::freezeX_)
        .field("freezePositionY", &RigidBody2D::freezeY_)
        .field("freezeRotation", &RigidBody2D::freezeRotation_)
        .property("velocity", [](const RigidBody2D& b) { return b.velocity(); });
}

void RigidBody2D::onEnable() {
    if (PhysicsSystem* s = PhysicsSystem::find()) s->addBody(*this);
}

void RigidBody2D::onDisable() {
    if (system_) system_->removeBody(*this);
}

Vec2 RigidBody2D::velocity() const {
    if (!link_.body) return velocity_;
    const b2Vec2 v = link_.body->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::setVelocity(Vec2 v) {
    if (link_.body)
        link_.body->SetLinearVelocity({v.x, v.y});
    else
        velocity_ = v;
}

// The other axis is read back through velocity(), so it survives wherever it is held: {3, -2} with
// x = 5 becomes {5, -2}.
void RigidBody2D::setVelocityX(float x) {
    setVelocity({x, velocity().y});
}
void RigidBody2D::setVelocityY(float y) {
    setVelocity({velocity().x, y});
}

void RigidBody2D::addForce(Vec2 force, ForceMode mode) {
    // Unlike a velocity, a force given while there is no body is dropped, not kept for later.
    if (!link_.body) return;
    // The final true wakes a sleeping body, which would otherwise ignore the push.
    if (mode == ForceMode::Impulse)
        link_.body->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        link_.body->ApplyForceToCenter({force.x, force.y}, true);
}

void RigidBody2D::movePosition(Vec2 target) {
    if (!link_.body || type_ == BodyType::Static) return;
    // Only records the request; a second call before the move ends replaces the target and starts
    // the step count again at 8.
    moveActive_ = true;
    move_.target = target;
    move_.stepsLeft = 8; // enough for 15 units; a blocked move ends sooner
}

Vec2 RigidBody2D::position() const {
    if (!link_.body) return gameObject().position();
    const b2Vec2 p = link_.body->GetPosition();
    return {p.x, p.y};
}

void RigidBody2D::setBodyType(BodyType t) {
    type_ = t;
    refreshBody();
}

void RigidBody2D::setGravityScale(float s) {
    gravityScale_ = s;
    refreshBody();
}

void RigidBody2D::setMass(float m) {
    mass_ = m;
    refreshBody();
}

void RigidBody2D::setLinearDrag(float d) {
    linearDrag_ = d;
    refreshBody();
}

void RigidBody2D::setFixedRotation(bool on) {
    fixedRotation_ = on;
    refreshBody();
}

void RigidBody2D::setConstraints(bool x, bool y, bool rotation) {
    freezeX_ = x;
    freezeY_ = y;
    freezeRotation_ = rotation;
    refreshBody();
}

void RigidBody2D::refreshBody() {
    if (system_) system_->refreshBody(*this);
}

} // namespace engine
