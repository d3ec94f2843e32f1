/*
 * Gives a callback its view of a contact, with the contact points fetched from the tracker on
 * first use.
 */
#include "engine/physics/Collision2D.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

// Calling contacts() fetches points still pending, so the copy holds them itself and its source_
// stays null.
Collision2D::Collision2D(const Collision2D& o)
    : other_(o.other_), own_(o.own_), otherBody_(o.otherBody_), ownBody_(o.ownBody_), relative_(o.relative_) {
    const auto points = o.contacts();
    std::copy(points.begin(), points.end(), points_.begin());
    count_ = static_cast<int>(points.size());
}

static_assert(std::is_trivially_destructible_v<Collision2D>);

Collision2D& Collision2D::operator=(const Collision2D& o) {
    // Without the self check, the object would be destroyed and then read as its own source.
    if (this != &o) { // as the copy does: plain values, nothing to release
        this->~Collision2D();
        new (this) Collision2D(o);
    }
    return *this;
}

// source_ is cleared first, so the points are fetched at most once.
void Collision2D::takePoints() const {
    ContactTracker* source = source_;
    source_ = nullptr;
    source->fillPoints(*this);
}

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
