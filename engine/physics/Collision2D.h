#pragma once
#include <array>
#include <span>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class ContactTracker;
class Object;
class RigidBody2D;

struct ContactPoint2D {
    Vec2 point;  // in world space
    Vec2 normal; // points away from the other collider, toward the one receiving the call
};

// What onCollisionEnter2D / Stay / Exit receive, seen from the receiving side. It lives for the call only:
// keep a Handle (collider().self<Collider2D>()) to remember the other side. A copy keeps the contacts.
class Collision2D {
  public:
    static constexpr int maxContacts = 4;

    Collision2D(Collider2D& other, RigidBody2D* otherBody, Collider2D& own, RigidBody2D* ownBody,
                Vec2 relativeVelocity)
        : other_(&other), own_(&own), otherBody_(otherBody), ownBody_(ownBody), relative_(relativeVelocity) {}
    Collision2D(const Collision2D& o);
    Collision2D& operator=(const Collision2D& o);

    // The other side.
    Collider2D& collider() const { return *other_; }
    Handle<RigidBody2D> rigidbody() const;
    Object& gameObject() const;
    // The receiving side.
    Collider2D& ownCollider() const { return *own_; }
    Handle<RigidBody2D> ownRigidbody() const;

    // Where the two touch (none on an exit).
    std::span<const ContactPoint2D> contacts() const {
        if (source_) takePoints();
        return {points_.data(), static_cast<size_t>(count_)};
    }
    void addContact(ContactPoint2D c) {
        if (count_ < maxContacts) points_[count_++] = c;
    }
    // The other body's velocity minus this one's; on an enter, as they met.
    Vec2 relativeVelocity() const { return relative_; }

  private:
    friend class ContactTracker;
    // Physics works the points out only when a callback asks for them: most never do.
    void takePoints() const;

    Collider2D* other_;
    Collider2D* own_;
    RigidBody2D* otherBody_;
    RigidBody2D* ownBody_;
    Vec2 relative_;
    mutable std::array<ContactPoint2D, maxContacts> points_;
    mutable int count_ = 0;
    mutable ContactTracker* source_ = nullptr;
    uint32_t sourcePair_ = 0;
    bool sourceIsA_ = false;
};

} // namespace engine
