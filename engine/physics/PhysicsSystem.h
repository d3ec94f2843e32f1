#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/BodyLink.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerFilter.h"
#include "engine/physics/PhysicsSettings.h"

class b2World;

namespace engine {

class Collider2D;
class Object;
class RigidBody2D;

// One Box2D world for every object. Each physics step:
//  1. layer and parent changes of colliders are taken in; bodies whose object code moved (or whose parent
//     moved: platform riding) are teleported there, velocity kept; shapes follow changed scales;
//  2. pending moves and position constraints are prepared;
//  3. the world steps (8 velocity, 3 position iterations);
//  4. dynamic and kinematic bodies write their pose back to their objects (children of a moving body keep
//     their place relative to its old pose, so they ride along);
//  5. contacts are delivered (ContactTracker), after the world step, so callbacks may change anything.
// Bodies and fixtures exist while their components are enabled on active objects.
class PhysicsSystem : public System {
  public:
    explicit PhysicsSystem(PhysicsSettings settings = {});
    ~PhysicsSystem() override;
    // The running engine's physics, or null.
    static PhysicsSystem* find();

    const char* name() const override { return "physics"; }
    void physicsStep(float dt) override;
    void sceneLoaded() override { contacts_.dropDead(); }
    void dump(Json& out) const override;

    // Physics2D's work.
    std::vector<Handle<Collider2D>> overlapCircleAll(Vec2 centre, float radius, LayerMask mask);
    void ignoreCollision(Collider2D& a, Collider2D& b, bool ignore);
    void ignoreLayerCollision(int a, int b, bool ignore);
    Vec2 gravity() const { return settings_.gravity; }
    // Brings bodies to the transforms code set since physics last saw them.
    void syncTransforms();

    // Called by the components.
    void addBody(RigidBody2D& rb);
    void removeBody(RigidBody2D& rb);
    void refreshBody(RigidBody2D& rb);
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void rebuild(Collider2D& c);    // a shape value or the material changed
    void changeKind(Collider2D& c); // solid <-> trigger
    void forget(Collider2D& c);     // destroyed: its ignored pairs go too

  private:
    void newWorld();
    void destroyBody(b2Body* b);
    RigidBody2D* carrierOf(const Collider2D& c) const;
    void attach(Collider2D& c, RigidBody2D* rb);
    void detach(Collider2D& c);
    void createFixtures(Collider2D& c);
    void destroyFixtures(Collider2D& c);
    void resetMass(RigidBody2D* rb);
    void refilter(Collider2D& c);
    bool follow(Object& o, BodyLink& link);
    void fitShapes(Collider2D& c, BodyLink& link);
    void refresh();
    void syncBody(RigidBody2D& rb, Object& o);
    void syncLoose();
    void beforeStep(RigidBody2D& rb, float dt);
    void afterStep(RigidBody2D& rb, b2Body* b);
    void writeBack();

    PhysicsSettings settings_;
    LayerFilter filter_{settings_};
    ContactTracker contacts_;
    std::unique_ptr<b2World> world_;
    // By creation order, so every pass runs in the same order; contiguous, as every step walks them. Each
    // entry names what its walk reads, so the component, its object and its body can be fetched ahead at
    // once.
    struct BodyEntry {
        uint64_t seq;
        RigidBody2D* rb;
        Object* object;
        b2Body* body;
        // The object's parent as the walk before the step saw it: only Box2D runs until the write-back.
        Object* parent;
    };
    struct ColliderEntry {
        uint64_t seq;
        Collider2D* collider;
        Object* object;
        Object* parentSeen; // the object's parent and layer when physics last looked (the layer is also the
        int layerSeen;      // collider's own, for the contact filter)
    };
    std::vector<BodyEntry> bodies_;
    std::vector<ColliderEntry> colliders_;
    std::vector<ColliderEntry> loose_; // those on their own static body
    std::vector<size_t> changed_;      // colliders whose layer or parent changed
    struct Write {
        RigidBody2D* rb;
        Object* object;
        Mat3 parent;
        Vec2 localPosition, bodyPosition;
        float localRotation, bodyAngle;
        bool rotate;
    };
    std::vector<Write> writes_;
};

} // namespace engine
