/*
 * Provides the recorder and the fixture that the contact and query tests build on. A test
 * describes an object with a chain starting at at(), turns it into a live one with make(),
 * advances time with steps() and reads what happened from the ContactLog that make() attached. The
 * journal is static, so SetUp() clears it before each test; the last contacts, velocity and alive
 * flag belong to each ContactLog.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsInstall.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineFixture.h"

// Writes every contact call it gets as "<object> <call> <other object>" into one journal.
class ContactLog : public engine::Behaviour {
    ENGINE_BEHAVIOUR(ContactLog, engine::Behaviour)
  public:
    static std::vector<std::string>& journal();
    // The calls one object got, with runs of the same stay call written once.
    static std::vector<std::string> of(const std::string& object);
    // Counts exact whole lines, such as "Zone triggerStay Ball", without folding repeated stays.
    static int count(const std::string& line);

    // Written by the enter call only, so later stays do not replace the points and velocity of the
    // impact.
    std::vector<engine::ContactPoint2D> lastContacts;
    engine::Vec2 lastRelativeVelocity;
    // Starts as true, so a false value proves that an exit call came with a dead collider.
    bool otherAliveAtExit = true;

    void onTriggerEnter2D(engine::Collider2D& other) override { note("triggerEnter", other); }
    void onTriggerStay2D(engine::Collider2D& other) override { note("triggerStay", other); }
    void onTriggerExit2D(engine::Collider2D& other) override;
    void onCollisionEnter2D(engine::Collision2D& c) override;
    void onCollisionStay2D(engine::Collision2D& c) override { note("collisionStay", c.collider()); }
    void onCollisionExit2D(engine::Collision2D& c) override;

  private:
    void note(const char* call, engine::Collider2D& other);
};

// Tiny worlds of boxes and circles, stepped one physics step per frame.
class PhysicsTest : public EngineFixture {
  protected:
    static constexpr int kGround = 8, kPlayer = 9, kEnemy = 10;

    void SetUp() override {
        EngineFixture::SetUp();
        ContactLog::journal().clear();
        engine::Layers::reset();
        engine::Layers::set(kGround, "Ground");
        engine::Layers::set(kPlayer, "Player");
        engine::Layers::set(kEnemy, "Enemy");
        engine::installPhysics(*engine_, {});
    }
    // Each frame lasts 0.02 seconds, so steps(50) is one second of simulated time.
    void steps(int n) { frames(n, 0.02); }

    // What make() builds: a box (or circle) collider, with a body or on its own static body.
    struct Spec {
        engine::Vec2 at;
        engine::Vec2 extent{1, 1}; // box size, or circle diameter in x
        // Without a value make() adds no RigidBody2D, and the gravity below is not used.
        std::optional<engine::BodyType> bodyType;
        bool isTrigger = false, isCircle = false, logs = true;
        int layerIndex = 0;
        float gravity = 1;
        // Each setter returns this same Spec. A chain begun on the temporary from at() has to be
        // passed on or copied within the same expression, as in "Spec arrow = at(p).trigger()".
        Spec& size(engine::Vec2 s) {
            extent = s;
            return *this;
        }
        // Shares extent with size(), so the later of the two calls decides the dimensions.
        Spec& circle(float diameter) {
            isCircle = true;
            extent = {diameter, diameter};
            return *this;
        }
        Spec& body(engine::BodyType t, float gravityScale = 1) {
            bodyType = t;
            gravity = gravityScale;
            return *this;
        }
        Spec& trigger() {
            isTrigger = true;
            return *this;
        }
        Spec& layer(int l) {
            layerIndex = l;
            return *this;
        }
        // Leaves out the ContactLog, for tests that listen with a behaviour of their own.
        Spec& quiet() {
            logs = false;
            return *this;
        }
    };
    static Spec at(engine::Vec2 p) {
        Spec s;
        s.at = p;
        return s;
    }
    engine::Handle<engine::Object> make(const std::string& name, const Spec& s) {
        auto o = world().createObject(name);
        o->setPosition(s.at);
        o->layer = s.layerIndex;
        if (s.bodyType) {
            auto rb = o->addComponent<engine::RigidBody2D>();
            rb->setBodyType(*s.bodyType);
            rb->setGravityScale(s.gravity);
        }
        if (s.isCircle) {
            auto c = o->addComponent<engine::CircleCollider2D>();
            // Specs give a diameter: circle(0.5f) becomes a radius of 0.25.
            c->setRadius(s.extent.x / 2);
            c->setTrigger(s.isTrigger);
        } else {
            auto c = o->addComponent<engine::BoxCollider2D>();
            c->setSize(s.extent);
            c->setTrigger(s.isTrigger);
        }
        if (s.logs) o->addComponent<ContactLog>();
        return o;
    }
    // Asks for the base type, so it finds a box or a circle alike. The result is dereferenced
    // unchecked, so the object must have a collider.
    static engine::Collider2D& col(const engine::Handle<engine::Object>& o) {
        return *o->getComponent<engine::Collider2D>();
    }
    static engine::RigidBody2D& body(const engine::Handle<engine::Object>& o) {
        return *o->getComponent<engine::RigidBody2D>();
    }
};
