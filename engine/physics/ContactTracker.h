#pragma once
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>
#include <box2d/b2_world_callbacks.h>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/physics/ContactOrder.h"

class b2World;

namespace engine {

class Behaviour;
class Collider2D;
class Collision2D;
class LayerFilter;
class Object;
class RigidBody2D;

// Turns what touches after each world step into enter / stay / exit calls on both sides' behaviours.
//
// Box2D pairs a body only with dynamic ones, so a trigger on a static or kinematic body is tested here
// against the other static and kinematic colliders too (a projectile moved by its transform meets the
// static ground). Calls go, in the pairs' creation order, to every behaviour of the collider's object and
// of its rigid body's object, disabled behaviours included, on objects still active. A collider that leaves
// the world or changes kind ends its pairs: they get an exit in the next step, even if it came back since.
class ContactTracker : public b2ContactListener {
  public:
    // Box2D calls these when two fixtures start or stop touching (the speed they met at), so a step with
    // neither call touches as the last one did.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact*) override { touchChanged_ = true; }

    void beginStep() { approach_.clear(); }
    // Fixtures came or went: overlaps remembered by fixture may name other shapes now.
    void shapesChanged() {
        sensorsStale_ = touchChanged_ = true;
        worldChanging();
    }
    // Box2D's contacts or poses are about to change. While contacts are being delivered, the points of
    // this step's pairs are worked out first, as callbacks that have not run yet may still ask for them.
    void worldChanging() {
        if (delivering_) resolveAll();
    }
    void gather(b2World& world, const LayerFilter& filter);
    void deliver();
    size_t touching() const { return heldOrder_.size(); }
    // Forgets pairs with no side left in the world (an unloaded scene): nobody is there to hear their exit.
    void dropDead();
    void clear();
    // A delivered collision's points, when its callback first asks for them.
    void fillPoints(const Collision2D& c);

  private:
    enum class Phase { Enter, Stay, Exit };
    // Delivery reads the first two cache lines only; the gathering and the merge read the rest.
    struct alignas(64) Pair {
        Pair() {} // the gathering sets what it reads, so a pair is not cleared first
        Collider2D* ca;
        Collider2D* cb;
        RigidBody2D* bodyA; // the bodies they are attached to, if any
        RigidBody2D* bodyB;
        // The objects that hear the calls: each collider's, and its body's when that is another one.
        Object* objA;
        Object* objB;
        Object* bodyObjA = nullptr;
        Object* bodyObjB = nullptr;
        // The one behaviour of each side's object that hears this kind of call (null: none), while the
        // object's component list is as it was then (version 0: not known, or more than one).
        struct Heard {
            Behaviour* listener = nullptr;
            uint32_t version = 0;
        } heardA, heardB;
        Vec2 relative;  // b's velocity minus a's
        int32_t points; // where in points_ the contacts' points are, once worked out in delivery `pointsFor`
        uint32_t pointsFor = 0;
        // The contact callbacks the colliders and bodies override, read while they are at hand.
        uint8_t hooksA, hooksB, bodyHooksA = 0, bodyHooksB = 0;
        uint8_t contactCount = 0, flipped = 0;
        bool trigger;

        uint64_t a, b; // the colliders' creation order, a < b
        uint32_t genA, genB;
        // Box2D's touching contacts of the pair (each fixture pair has its own), bit k of `flipped` set when
        // the k-th one's first fixture is b's. Their points are worked out only when asked for.
        std::array<b2Contact*, 4> contacts;
        // Held for as long as the pair is: they keep the raw pointers above readable.
        Handle<Collider2D> ha, hb;
        Handle<RigidBody2D> ra, rb;
        bool operator<(const Pair& o) const {
            return a != o.a ? a < o.a : b != o.b ? b < o.b : trigger < o.trigger;
        }
        bool sameKey(const Pair& o) const { return a == o.a && b == o.b && trigger == o.trigger; }
    };
    struct Points {
        int count = 0;
        std::array<Vec2, 4> at;
        Vec2 normal; // from a toward b
    };
    struct Event {
        Phase phase;
        bool ended; // a pair of the last step, in found_; else one of this step, in held_
        uint32_t index;
    };
    using Key = std::pair<uint64_t, uint64_t>;
    // One side's listeners: the objects that hear it, and the hooks of its collider and body.
    struct Side {
        Object* targets[2];
        const Behaviour* known[2];
        uint32_t knownHooks[2];
        Pair::Heard* heard; // when the side has one object
    };

    int32_t add(Collider2D* ca, Collider2D* cb, bool trigger, b2Contact* contact);
    void addSensorPair(Collider2D* ca, Collider2D* cb);
    void listTouching(b2World& world);
    void addTouching();
    void joinFixturePairs();
    bool sameSensorPairs() const;
    void stayAll();
    void remember();
    void sensorOverlaps(b2World& world, const LayerFilter& filter);
    void merge();
    void hold(Pair& p);
    const Points& resolve(Pair& p);
    void resolveAll();
    static Vec2 stepVelocity(const RigidBody2D* rb);
    static void prefetchListener(const Object& o, const Pair::Heard& heard);
    void send(const Event& e, Pair& p);
    void sendSide(Collider2D& own, RigidBody2D* ownBody, const Side& side, Collider2D& other,
                  RigidBody2D* otherBody, const Pair& p, const Event& e, bool isA);
    template <class F> void notify(Object& o, uint32_t hook, uint32_t kind, const Side& side, F&& call);

    // Pairs stay where they were gathered; the orders index them by key, one pair per key. held_ is what
    // touches now; found_ is this step's gathering until the merge swaps them, then the last step's pairs.
    std::vector<Pair> held_, found_;
    std::vector<uint32_t> heldOrder_, foundOrder_;
    ContactOrder order_;
    std::vector<Event> events_;
    std::vector<Points> points_; // those worked out in this delivery
    bool delivering_ = false;
    uint32_t delivery_ = 0; // counts deliveries
    std::vector<b2Contact*> touchingNow_;
    std::vector<b2Contact*> listed_; // Box2D's contact list as last walked
    // The held pairs the last full gathering's sensor queries made, in the order they came. A step in which
    // nothing started or stopped touching, no shape came or went, and the queries find just these again is
    // steady: the held pairs stay where they are and all stay.
    std::vector<int32_t> sensorFound_, survivor_, sensorPairs_;
    std::vector<Pair> stash_;
    bool reusable_ = false; // the held pairs are the last full gathering's
    bool touchChanged_ = true;
    bool steady_ = false;
    std::vector<std::pair<Key, Vec2>> approach_;
    std::vector<Behaviour*> receivers_;
    // The triggers on bodies Box2D does not pair with others, found again only after shapes came or went,
    // each with the overlaps its last query saw and the poses they were tested at: most of these bodies
    // stand still, so the shape test is run again only when one has moved.
    struct OverlapSeen {
        const b2Fixture* other;
        b2Transform a, b;
        bool hit;
    };
    struct Sensor {
        b2Body* body;
        b2Fixture* fixture;
        Collider2D* collider;
        std::vector<OverlapSeen> seen, next;
        bool queried = false;
    };
    // The non-dynamic bodies with shapes and the pose and bounds they had at the last step: a trigger that
    // stayed where it was, with none of them moving near it, finds what it found then.
    struct Still {
        b2Body* body;
        b2Transform pose;
        b2AABB bounds;
    };
    void findSensors(b2World& world);
    void findMoved();
    bool nearMoved(const b2AABB& box) const;
    std::vector<Sensor> sensors_;
    std::vector<Still> still_;
    std::vector<b2AABB> moved_; // this step, the bounds before and after of each still body that moved
    bool sensorsStale_ = true;
};

} // namespace engine
