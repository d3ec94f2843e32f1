/*
 * Keeps a Box2D world in step with the objects and carries the results back to them. A collider
 * puts its fixtures on the nearest body up its parent chain, or on a static body of its own.
 * physicsStep takes in changed layers and parents, pushes transforms into Box2D, steps, writes
 * poses back and then delivers contacts. The BodyLink of a body remembers the last pose exchanged,
 * which tells a move made by code from one made by the step. The contact tracker is told before
 * fixtures are created, destroyed or refiltered.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Prefetch.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/physics/ShapeList.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kMaxTravel = 1.9f; // Box2D clamps a body's travel to 2 units per step
// Floor under the component's mass, so that a zero or negative value still gives a positive
// density.
constexpr float kMinMass = 1e-4f;

float radians(float degrees) {
    return degrees * kPi / 180.0f;
}
float degrees(float radians) {
    return radians * 180.0f / kPi;
}
Vec2 vec(b2Vec2 v) {
    return {v.x, v.y};
}
b2Vec2 b2(Vec2 v) {
    return {v.x, v.y};
}

b2BodyType b2Type(BodyType t) {
    switch (t) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    default:
        return b2_dynamicBody;
    }
}

// A shape is rebuilt only when its transform moved by more than rounding.
bool close(const Mat3& x, const Mat3& y) {
    // An error in a, b, c or d is multiplied by a point's distance from the origin, 1e-4 becoming
    // 1e-3 at 10 units, while one in tx or ty is not.
    auto near = [](float p, float q, float tol) { return std::fabs(p - q) <= tol; };
    return near(x.a, y.a, 1e-4f) && near(x.b, y.b, 1e-4f) && near(x.c, y.c, 1e-4f) && near(x.d, y.d, 1e-4f) &&
           near(x.tx, y.tx, 1e-3f) && near(x.ty, y.ty, 1e-3f);
}

// Finishes what writeBack put off for a root object, rebuilding the world pose from the local
// values stored there. follow compares the result exactly, so reaching the same pose by different
// arithmetic could read as a move.
void settle(BodyLink& l) {
    if (l.settled) return;
    l.world = Mat3{} * Mat3::trs(l.writtenPosition, l.writtenRotation, l.writtenScale);
    l.position = {l.world.tx, l.world.ty};
    l.rotation = l.world.rotationDegrees();
    l.settled = true;
}

// The frame fixtures are laid out in: position and rotation without the object's scale, as a Box2D
// body has none. The scale reaches the shapes through toBody_ instead.
Mat3 bodyFrame(BodyLink& l) {
    settle(l);
    return Mat3::trs(l.position, l.rotation, {1, 1});
}

// Takes the object's present world pose as the last one seen, so that follow has something to
// compare with.
void readPose(const Object& o, BodyLink& l) {
    l.settled = true;
    l.world = o.worldMatrix();
    l.version = o.transformVersion();
    l.position = {l.world.tx, l.world.ty};
    l.rotation = l.world.rotationDegrees();
}

// Distance in entries between the one being worked on and the one being fetched. The walks check
// that the index stays inside their list.
constexpr size_t kAhead = 24;
// A body's per-step fields lie within its first bytes; so do a Box2D body's type, pose and velocity.
constexpr size_t kBodyHot = 128, kB2BodyHot = 72;
// An object's parent, transform, layer and flags fill its first cache line.
inline void prefetchBody(const auto& e) {
    prefetch<kBodyHot>(e.rb);
    prefetch(e.object);
    prefetch<kB2BodyHot>(e.body);
}

// Binary search for the first entry whose seq is not below the given one. It needs a list sorted
// by seq, which insertInOrder keeps.
template <class E> auto placeOf(std::vector<E>& list, uint64_t seq) {
    return std::lower_bound(list.begin(), list.end(), seq, [](const E& e, uint64_t s) { return e.seq < s; });
}
// A seq already in the list keeps its old entry.
template <class E> void insertInOrder(std::vector<E>& list, const E& x) {
    auto at = placeOf(list, x.seq);
    if (at == list.end() || at->seq != x.seq) list.insert(at, x);
}
template <class E> void eraseInOrder(std::vector<E>& list, uint64_t seq) {
    auto at = placeOf(list, seq);
    if (at != list.end() && at->seq == seq) list.erase(at);
}

// Collects the fixtures whose broadphase boxes meet the query box; returning true keeps the query
// going. They are candidates, which the caller still has to test exactly.
struct Found : b2QueryCallback {
    std::vector<b2Fixture*> fixtures;
    bool ReportFixture(b2Fixture* f) override {
        fixtures.push_back(f);
        return true;
    }
};

} // namespace

PhysicsSystem::PhysicsSystem(PhysicsSettings settings) : settings_(std::move(settings)) {
    newWorld();
}

void PhysicsSystem::newWorld() {
    world_ = std::make_unique<b2World>(b2(settings_.gravity));
    world_->SetAllowSleeping(false); // a sleeping body would hide a touching trigger
    // The filter and the tracker outlive a world, so each new one has to be pointed at them again.
    world_->SetContactFilter(&filter_);
    world_->SetContactListener(&contacts_);
}

// Box2D's results depend on the order its broadphase hands out pairs, which depends on the world's history.
// An emptied world (a scene unloaded) is replaced by a fresh one, so a scene plays the same however it was
// reached.
void PhysicsSystem::destroyBody(b2Body* b) {
    contacts_.shapesChanged();
    world_->DestroyBody(b);
    // The caller must not use b after this, and must drop its own pointers to it.
    if (world_->GetBodyCount() == 0) newWorld();
}

PhysicsSystem::~PhysicsSystem() {
    // Components that outlive the world must not point into it.
    for (const BodyEntry& e : bodies_) {
        RigidBody2D* rb = e.rb;
        rb->link_.body = nullptr;
        rb->system_ = nullptr;
        rb->colliders_.clear();
        rb->handle_.reset();
    }
    for (const ColliderEntry& e : colliders_) {
        Collider2D* c = e.collider;
        c->fixtures_.clear();
        c->body_ = nullptr;
        c->own_.body = nullptr;
        c->attached_ = nullptr;
        c->system_ = nullptr;
        c->handle_.reset();
    }
    contacts_.clear();
    world_.reset();
}

PhysicsSystem* PhysicsSystem::find() {
    Engine* e = Engine::current();
    return e ? e->system<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::dump(Json& out) const {
    out["physics"] = {{"bodies", world_->GetBodyCount()}, {"touching", contacts_.touching()}};
}

// ---- bodies -----------------------------------------------------------------------------------------------

void PhysicsSystem::addBody(RigidBody2D& rb) {
    Object& o = rb.gameObject();
    BodyLink& l = rb.link_;
    // The pose is read first, as it fills the link that the body definition and the colliders'
    // frames are taken from.
    readPose(o, l);
    b2BodyDef def;
    def.type = b2Type(rb.type_);
    def.position = b2(l.position);
    def.angle = radians(l.rotation);
    def.linearVelocity = b2(rb.velocity_);
    def.gravityScale = rb.gravityScale_;
    def.linearDamping = std::max(0.0f, rb.linearDrag_);
    def.fixedRotation = rb.fixedRotation_ || rb.freezeRotation_;
    def.allowSleep = false;
    l.body = world_->CreateBody(&def);
    // The pose as Box2D holds it; writeBack compares with it to see whether the step moved the
    // body.
    l.bodyPosition = l.position;
    l.bodyAngle = def.angle;
    rb.system_ = this;
    rb.handle_ = rb.self<RigidBody2D>();
    rb.move_ = {};
    rb.moveActive_ = rb.moveStepping_ = false;
    insertInOrder(bodies_, BodyEntry{rb.creationOrder(), &rb, &o, l.body, o.parent()});
    // Colliders below that were on their own (or on a body further up) now belong to this one.
    for (const auto& h : o.getComponentsInChildren<Collider2D>()) {
        Collider2D& c = *h;
        // Passes over a collider that is not registered, one already on this body, and one that
        // another body claims first. carrierOf can find this body because link_.body was set
        // above.
        if (!c.system_ || c.attached_ == &rb || carrierOf(c) != &rb) continue;
        RigidBody2D* old = c.attached_;
        detach(c);
        // The body that lost the collider spreads its mass anew; for a collider that was on its
        // own, old is null and nothing happens.
        resetMass(old);
        attach(c, &rb);
    }
    resetMass(&rb);
}

void PhysicsSystem::removeBody(RigidBody2D& rb) {
    b2Body* b = rb.link_.body;
    if (!b) return;
    // The velocity goes back to the component, from where addBody hands it to the next body.
    rb.velocity_ = vec(b->GetLinearVelocity());
    rb.link_.body = nullptr; // no longer a carrier for the colliders below
    // A copy, since detach erases from rb.colliders_ during the walk.
    const auto carried = rb.colliders_;
    for (Collider2D* c : carried) {
        detach(*c);
        // A collider whose object is going inactive leaves the world right after; do not rebuild it.
        if (!c->gameObject().activeInHierarchy()) continue;
        RigidBody2D* next = carrierOf(*c);
        attach(*c, next);
        resetMass(next);
    }
    // Colliders that stay active have their new bodies by now, so the world counts as emptied only
    // if nothing else is left in it.
    destroyBody(b);
    eraseInOrder(bodies_, rb.creationOrder());
    rb.colliders_.clear();
    rb.childColliders_ = false;
    rb.system_ = nullptr;
    rb.handle_.reset();
}

void PhysicsSystem::refreshBody(RigidBody2D& rb) {
    b2Body* b = rb.link_.body;
    if (!b) return;
    const b2BodyType t = b2Type(rb.type_);
    if (b->GetType() != t) {
        contacts_.shapesChanged(); // a trigger's body may now be one Box2D pairs, or no longer
        b->SetType(t);
    }
    b->SetGravityScale(rb.gravityScale_);
    b->SetLinearDamping(std::max(0.0f, rb.linearDrag_));
    b->SetFixedRotation(rb.fixedRotation_ || rb.freezeRotation_);
    // beforeStep passes over static bodies, so a pending move would otherwise wait and resume once
    // the type changed back.
    if (t == b2_staticBody) rb.moveActive_ = false;
    // A body that just became dynamic may still have fixtures of density 0, because resetMass
    // skips the other types. Box2D also recomputes the mass on a change of type, losing one that
    // was set directly.
    resetMass(&rb);
}

// The body's mass is the component's, spread over its solid shapes by area.
void PhysicsSystem::resetMass(RigidBody2D* rb) {
    if (!rb || !rb->link_.body) return;
    b2Body* b = rb->link_.body;
    if (b->GetType() != b2_dynamicBody) return;
    // At density 1 a shape's mass equals its area. A body of mass 6 with a 2 by 1 box and a 1 by 1
    // box has area 3, so both get density 2 and weigh 4 and 2. Where shapes overlap, the shared
    // area counts twice.
    float area = 0;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData md;
        f->GetShape()->ComputeMass(&md, 1.0f);
        area += md.mass;
    }
    const float mass = std::max(rb->mass_, kMinMass);
    const float density = area > 0 ? mass / area : 0.0f;
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext())
        f->SetDensity(f->IsSensor() ? 0.0f : density);
    // SetDensity alone leaves the body's mass as it was; this call applies the new densities.
    b->ResetMassData();
    // With no solid area there is nothing to spread the mass over, so it is set directly. Zero
    // inertia means that torque does not turn such a body.
    if (area <= 0) {
        b2MassData md;
        md.mass = mass;
        md.center.SetZero();
        md.I = 0;
        b->SetMassData(&md);
    }
}

// ---- colliders --------------------------------------------------------------------------------------------

RigidBody2D* PhysicsSystem::carrierOf(const Collider2D& c) const {
    // Searches from the collider's own object up to the root, so the nearest body wins. A
    // component whose link has no body, such as one in removal, is passed over.
    for (const Object* o = &c.gameObject(); o; o = o->parent())
        for (const auto& comp : o->components())
            if (auto* rb = dynamic_cast<RigidBody2D*>(comp.get()); rb && rb->link_.body) return rb;
    return nullptr;
}

void PhysicsSystem::addCollider(Collider2D& c) {
    Object& o = c.gameObject();
    c.system_ = this;
    c.handle_ = c.self<Collider2D>();
    c.layer_ = o.layer;
    // The entry records the parent and layer as they are now, so refresh does not take them for
    // changes.
    insertInOrder(colliders_, ColliderEntry{c.creationOrder(), &c, &o, o.parent(), o.layer});
    RigidBody2D* rb = carrierOf(c);
    attach(c, rb);
    resetMass(rb);
}

void PhysicsSystem::removeCollider(Collider2D& c) {
    // Kept for the mass update, as detach clears attached_.
    RigidBody2D* rb = c.attached_;
    detach(c);
    resetMass(rb);
    ++c.generation_;
    eraseInOrder(colliders_, c.creationOrder());
    c.system_ = nullptr;
    c.handle_.reset();
}

void PhysicsSystem::forget(Collider2D& c) {
    filter_.forget(c.creationOrder());
}

void PhysicsSystem::attach(Collider2D& c, RigidBody2D* rb) {
    if (rb) {
        c.attached_ = rb;
        c.body_ = rb->link_.body;
        auto& list = rb->colliders_;
        // Inserted in creation order, so walks over the body's colliders do not depend on when
        // each was attached.
        list.insert(std::upper_bound(list.begin(), list.end(), &c,
                                     [](const Collider2D* x, const Collider2D* y) {
                                         return x->creationOrder() < y->creationOrder();
                                     }),
                    &c);
        // A collider on a child object can shift against the body while the body's own object
        // stays put. The flag makes syncBody look at such bodies even when they did not change.
        if (&c.gameObject() != &rb->gameObject()) rb->childColliders_ = true;
    } else {
        // The parent and layer are left blank here because refresh reads them from colliders_.
        insertInOrder(loose_, ColliderEntry{c.creationOrder(), &c, &c.gameObject(), nullptr, 0});
        readPose(c.gameObject(), c.own_);
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position = b2(c.own_.position);
        def.angle = radians(c.own_.rotation);
        c.own_.body = world_->CreateBody(&def);
        c.own_.bodyPosition = c.own_.position;
        c.own_.bodyAngle = def.angle;
        c.body_ = c.own_.body;
    }
    createFixtures(c);
}

void PhysicsSystem::detach(Collider2D& c) {
    // Fixtures go first, while the body that owns them still exists. The mass is left to the
    // caller, who may attach the collider again at once.
    destroyFixtures(c);
    if (RigidBody2D* rb = c.attached_) {
        std::erase(rb->colliders_, &c);
        // Worked out afresh, since another child's collider may still be on the body.
        rb->childColliders_ =
            std::any_of(rb->colliders_.begin(), rb->colliders_.end(),
                        [&](const Collider2D* x) { return &x->gameObject() != &rb->gameObject(); });
        c.attached_ = nullptr;
    } else if (c.own_.body) {
        eraseInOrder(loose_, c.creationOrder());
        destroyBody(c.own_.body);
        c.own_.body = nullptr;
    }
    c.body_ = nullptr;
}

void PhysicsSystem::createFixtures(Collider2D& c) {
    if (!c.body_) return;
    // An invalid collider stays registered and attached but has no fixtures, so it touches nothing
    // until a rebuild finds it valid.
    if (const std::string fault = c.invalid(); !fault.empty()) {
        // toBody_ is not updated on this way out, so fitShapes may lead here again in later steps;
        // the flag keeps the message from repeating.
        if (!c.faultReported_) {
            c.faultReported_ = true;
            if (Engine* e = Engine::current())
                e->fail(c.gameObject().path() + ": " + c.type().name + ": " + fault);
        }
        return;
    }
    BodyLink& l = c.attached_ ? c.attached_->link_ : c.own_;
    // The collider's world matrix seen from the body's frame. With the body at x 3, unrotated, and
    // the collider's object at x 5 with scale 2, it holds an offset of 2 and a scale of 2.
    // fitShapes later compares against it.
    c.toBody_ = bodyFrame(l).inverse() * c.gameObject().worldMatrix();
    ShapeList shapes;
    c.buildShapes(c.toBody_, shapes);
    b2FixtureDef def;
    def.friction = std::max(0.0f, c.friction_);
    def.restitution = std::max(0.0f, c.bounciness_);
    def.isSensor = c.trigger_;
    def.density = 0; // set by resetMass
    // Leads from a fixture back to its collider, so the fixtures must be gone before the collider
    // is.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    contacts_.shapesChanged();
    // CreateFixture clones the shape, so the list may go out of scope afterwards.
    for (const b2PolygonShape& s : shapes.polygons()) {
        def.shape = &s;
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
    }
    for (const b2CircleShape& s : shapes.circles()) {
        def.shape = &s;
        c.fixtures_.push_back(c.body_->CreateFixture(&def));
    }
}

void PhysicsSystem::destroyFixtures(Collider2D& c) {
    if (!c.fixtures_.empty()) contacts_.shapesChanged();
    for (b2Fixture* f : c.fixtures_)
        c.body_->DestroyFixture(f);
    c.fixtures_.clear();
}

void PhysicsSystem::rebuild(Collider2D& c) {
    if (!c.body_) return;
    destroyFixtures(c);
    createFixtures(c);
    // The new fixtures start at density 0, so the mass has to be spread again.
    resetMass(c.attached_);
}

void PhysicsSystem::changeKind(Collider2D& c) {
    // Removal and a change of kind raise the generation; a plain rebuild or a move to another body
    // does not.
    ++c.generation_;
    rebuild(c);
}

void PhysicsSystem::refilter(Collider2D& c) {
    contacts_.shapesChanged(); // which triggers may meet changed
    // Refilter makes Box2D check the fixture's existing contacts again and touches its proxies, so
    // pairs that are now allowed can be found without any movement.
    for (b2Fixture* f : c.fixtures_)
        f->Refilter();
}

void PhysicsSystem::ignoreCollision(Collider2D& a, Collider2D& b, bool ignore) {
    if (&a == &b) return;
    filter_.setIgnored(a.creationOrder(), b.creationOrder(), ignore);
    refilter(a);
    refilter(b);
}

void PhysicsSystem::ignoreLayerCollision(int a, int b, bool ignore) {
    // filter_ refers to settings_, so the new matrix is in force before the colliders are
    // refiltered.
    settings_.setLayersCollide(a, b, !ignore);
    // layerSeen is compared, not the object's present layer: a layer changed since the last look
    // is refiltered by refresh.
    for (const ColliderEntry& e : colliders_)
        if (e.layerSeen == a || e.layerSeen == b) refilter(*e.collider);
}

// ---- queries ----------------------------------------------------------------------------------------------

std::vector<Handle<Collider2D>> PhysicsSystem::overlapCircleAll(Vec2 centre, float radius, LayerMask mask) {
    std::vector<Handle<Collider2D>> out;
    // The negated comparison refuses a NaN radius as well as a negative one. A radius of 0 passes
    // and tests the centre point.
    if (!(radius >= 0) || !std::isfinite(centre.x) || !std::isfinite(centre.y)) return out;
    syncTransforms();
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform at;
    at.Set(b2(centre), 0);
    b2AABB box;
    box.lowerBound.Set(centre.x - radius, centre.y - radius);
    box.upperBound.Set(centre.x + radius, centre.y + radius);
    Found q;
    world_->QueryAABB(&q, box);
    std::vector<Collider2D*> hits;
    // The box also catches shapes near its corners, which the exact test drops: for radius 1 at
    // the origin, a tiny shape at (0.9, 0.9) is inside the box but about 1.27 from the centre.
    for (b2Fixture* f : q.fixtures) {
        Collider2D* c = Collider2D::fromFixture(f);
        if (!c || !mask.contains(c->gameObject().layer)) continue;
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) hits.push_back(c);
    }
    std::sort(hits.begin(), hits.end(), [](const Collider2D* x, const Collider2D* y) {
        return x->creationOrder() < y->creationOrder();
    });
    // A collider with several fixtures is hit once for each. The sort has put the repeats side by
    // side, as unique needs.
    hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
    out.reserve(hits.size());
    for (Collider2D* c : hits)
        out.push_back(c->handle_);
    return out;
}

// ---- the step ---------------------------------------------------------------------------------------------

void PhysicsSystem::physicsStep(float dt) {
    // Comes first, because the walk below fits shapes through each body's own collider list, which
    // a new parent may change.
    refresh();
    // One walk over the bodies before the step and one after: each body's own work does not reach another.
    const size_t n = bodies_.size();
    for (size_t k = 0; k < n; ++k) {
        if (k + kAhead < n) prefetchBody(bodies_[k + kAhead]);
        BodyEntry& e = bodies_[k];
        syncBody(*e.rb, *e.object);
        beforeStep(*e.rb, dt);
        e.parent = e.object->parent();
    }
    syncLoose();
    contacts_.beginStep();
    world_->Step(dt, 8, 3);
    // Poses are written before contacts are delivered, so callbacks find the objects where the
    // step left them.
    writeBack();
    contacts_.gather(*world_, filter_);
    contacts_.deliver();
}

// Layers and parents are plain values code may change at any time. They are looked at last to first, so the
// walk over the bodies that follows finds the first objects' lines still at hand; the changes found are
// then taken in first to last.
void PhysicsSystem::refresh() {
    changed_.clear();
    for (size_t k = colliders_.size(); k-- > 0;) {
        if (k >= kAhead) prefetch(colliders_[k - kAhead].object);
        const ColliderEntry& e = colliders_[k];
        if (e.object->layer != e.layerSeen || e.object->parent() != e.parentSeen) changed_.push_back(k);
    }
    // The stored indices stay valid throughout, as detach and attach change loose_ and the bodies'
    // lists but not colliders_.
    for (size_t i = changed_.size(); i-- > 0;) {
        ColliderEntry& e = colliders_[changed_[i]];
        Collider2D* c = e.collider;
        const Object& o = *e.object;
        if (o.layer != e.layerSeen) {
            e.layerSeen = c->layer_ = o.layer;
            refilter(*c);
        }
        if (o.parent() != e.parentSeen) {
            e.parentSeen = o.parent();
            RigidBody2D* rb = carrierOf(*c);
            // Still on the same body, or still on none: the sync that follows deals with any new
            // offset.
            if (rb == c->attached_) continue;
            RigidBody2D* old = c->attached_;
            detach(*c);
            resetMass(old);
            attach(*c, rb);
            resetMass(rb);
        }
    }
}

// True when the object's transform changed since the link last saw it; the body is teleported if it moved.
bool PhysicsSystem::follow(Object& o, BodyLink& l) {
    // An object under a parent can move in the world without its own transform being set, so an
    // unchanged version settles the matter for root objects alone.
    if (o.transformVersion() == l.version && !o.parent()) return false;
    // The link's pose may still be put off since writeBack, and must be filled in before it is
    // compared.
    settle(l);
    const Mat3 m = o.worldMatrix();
    const Vec2 p{m.tx, m.ty};
    const float r = m.rotationDegrees();
    const bool moved = p != l.position || r != l.rotation;
    const bool reshaped = m.a != l.world.a || m.b != l.world.b || m.c != l.world.c || m.d != l.world.d;
    const bool changed = moved || reshaped || o.transformVersion() != l.version;
    l.version = o.transformVersion();
    l.world = m;
    // Without a move the body is left alone. A new scale still returns true, which sends the
    // caller on to fit the shapes.
    if (!moved) return changed;
    l.position = p;
    l.rotation = r;
    // Recorded as the body's pose too, so that writeBack does not take the teleport for movement
    // by the step.
    l.bodyPosition = p;
    l.bodyAngle = radians(r);
    contacts_.worldChanging();
    l.body->SetTransform(b2(p), l.bodyAngle);
    return true;
}

void PhysicsSystem::fitShapes(Collider2D& c, BodyLink& l) {
    const Mat3 toBody = bodyFrame(l).inverse() * c.gameObject().worldMatrix();
    // Destroying fixtures also drops their Box2D contacts. A body that merely moved or turned
    // keeps its shapes, because they hold the same place in its frame.
    if (!close(toBody, c.toBody_)) rebuild(c);
}

void PhysicsSystem::syncBody(RigidBody2D& rb, Object& o) {
    const bool changed = follow(o, rb.link_);
    if (!changed && !rb.childColliders_) return;
    // When the body's object did not change, colliders on that object are skipped and those on
    // child objects are still checked.
    for (Collider2D* c : rb.colliders_)
        if (changed || &c->gameObject() != &o) fitShapes(*c, rb.link_);
}

void PhysicsSystem::syncLoose() {
    for (const ColliderEntry& e : loose_) {
        Collider2D* c = e.collider;
        if (c->own_.body && follow(*e.object, c->own_)) fitShapes(*c, c->own_);
    }
}

// Unlike physicsStep, this does not move colliders to other bodies after a change of parent; that
// waits for refresh.
void PhysicsSystem::syncTransforms() {
    for (const BodyEntry& e : bodies_)
        syncBody(*e.rb, *e.object);
    syncLoose();
}

void PhysicsSystem::beforeStep(RigidBody2D& body, float dt) {
    RigidBody2D* rb = &body;
    RigidBody2D::Move& m = rb->move_;
    if (!rb->moveActive_ && !rb->freezeX_ && !rb->freezeY_) return; // most bodies: nothing to prepare
    const Vec2 g = settings_.gravity;
    b2Body* b = rb->link_.body;
    if (b->GetType() == b2_staticBody) return;
    const Vec2 p = vec(b->GetPosition());
    if (rb->freezeX_ || rb->freezeY_) {
        // The position afterStep returns the frozen axes to.
        rb->frozenAt_ = p;
        b2Vec2 v = b->GetLinearVelocity();
        if (rb->freezeX_) v.x = 0;
        if (rb->freezeY_) v.y = 0;
        b->SetLinearVelocity(v);
    }
    if (!rb->moveActive_) return;
    Vec2 d = m.target - p;
    if (rb->freezeX_) d.x = 0;
    if (rb->freezeY_) d.y = 0;
    const float len = d.length();
    // Ends the move when it has arrived or run out of steps. A target that differs just along a
    // frozen axis has length 0 and ends here too, and the division by len below is kept from zero.
    if (len < 1e-4f || m.stepsLeft <= 0) {
        rb->moveActive_ = false;
        return;
    }
    // The velocity that covers the distance this step, net of gravity and drag.
    const float travel = std::min(len, kMaxTravel);
    Vec2 v = d * (travel / len / dt);
    // In the step Box2D adds gravity to a dynamic body's velocity and then divides by 1 + dt *
    // damping. Doing the reverse here leaves the wanted velocity. Kinematic bodies get neither, so
    // theirs stays as it is.
    if (b->GetType() == b2_dynamicBody)
        v = v * (1 + dt * b->GetLinearDamping()) - g * (rb->gravityScale_ * dt);
    // The velocity from before the move, which afterStep restores so that the move itself leaves
    // no momentum behind.
    m.keep = vec(b->GetLinearVelocity());
    m.from = p;
    m.planned = travel;
    --m.stepsLeft;
    rb->moveStepping_ = true;
    b->SetLinearVelocity(b2(v));
}

// Moves in flight end and frozen axes are put back.
void PhysicsSystem::afterStep(RigidBody2D& rb, b2Body* b) {
    RigidBody2D::Move& m = rb.move_;
    if (rb.moveStepping_) {
        rb.moveStepping_ = false;
        const Vec2 p = vec(b->GetPosition());
        // The rest is measured without the frozen axes, as in beforeStep. If 1.9 was planned,
        // covering less than 0.95 counts as blocked and ends the move.
        Vec2 left = m.target - p;
        if (rb.freezeX_) left.x = 0;
        if (rb.freezeY_) left.y = 0;
        // Arrived, or something stood in the way.
        if (left.length() < 1e-3f || (p - m.from).length() < 0.5f * m.planned) rb.moveActive_ = false;
        b->SetLinearVelocity(b2(m.keep));
    }
    if (rb.freezeX_ || rb.freezeY_) {
        // Forces and contacts moved it within the step; put the frozen axes back.
        b2Vec2 p = b->GetPosition(), v = b->GetLinearVelocity();
        if (rb.freezeX_) {
            p.x = rb.frozenAt_.x;
            v.x = 0;
        }
        if (rb.freezeY_) {
            p.y = rb.frozenAt_.y;
            v.y = 0;
        }
        // Set only after a drift, since setting a transform also updates the fixtures in the
        // broadphase.
        if (p != b->GetPosition()) b->SetTransform(p, b->GetAngle());
        b->SetLinearVelocity(v);
    }
}

// Positions are written as local transforms computed against the parents' poses before any write, so an
// object under a moving body is carried by it; the next step's sync then moves its body along.
void PhysicsSystem::writeBack() {
    writes_.clear();
    const size_t n = bodies_.size();
    for (size_t k = 0; k < n; ++k) {
        if (k + kAhead < n) {
            prefetch<kBodyHot>(bodies_[k + kAhead].rb);
            prefetch<kB2BodyHot>(bodies_[k + kAhead].body);
        }
        const BodyEntry& e = bodies_[k];
        RigidBody2D* rb = e.rb;
        b2Body* b = e.body;
        const bool moves = b->GetType() != b2_staticBody;
        // Runs before velocity and pose are read below, because it restores the velocity kept over
        // a move and puts frozen axes back.
        if (moves) afterStep(*rb, b);
        rb->stepVelocity_ = vec(b->GetLinearVelocity());
        if (!moves) continue;
        const BodyLink& l = rb->link_;
        const Vec2 bp = vec(b->GetPosition());
        const float ba = b->GetAngle();
        // An exact match means the step did not move the body, so its object is not written and
        // its transform version stays.
        if (bp == l.bodyPosition && ba == l.bodyAngle) continue;
        const Object* parent = e.parent;
        Write w{rb, e.object, parent ? parent->worldMatrix() : Mat3{}, bp, bp, 0, ba, ba != l.bodyAngle};
        // With an unturned, unscaled parent at (10, 0), a body at (12, 3) gets the local position
        // (2, 3). A root object takes the body's position as it is.
        if (parent) w.localPosition = w.parent.inverse().apply(bp);
        // A body at 90 degrees under a parent at 30 gets 60. If the angle did not change, the
        // local rotation is left as it was, so converting units cannot shift it.
        if (w.rotate) w.localRotation = degrees(ba) - (parent ? w.parent.rotationDegrees() : 0.0f);
        writes_.push_back(w);
    }
    for (size_t k = 0; k < writes_.size(); ++k) {
        if (k + kAhead < writes_.size()) {
            prefetch<kBodyHot>(writes_[k + kAhead].rb);
            prefetch(writes_[k + kAhead].object);
        }
        const Write& w = writes_[k];
        Object& o = *w.object;
        BodyLink& l = w.rb->link_;
        o.setLocalPosition(w.localPosition);
        if (w.rotate) o.setLocalRotation(w.localRotation);
        l.bodyPosition = w.bodyPosition;
        l.bodyAngle = w.bodyAngle;
        // Read after the writes above, so that follow does not take them for a change made by
        // code.
        l.version = o.transformVersion();
        if (!o.parent()) {
            // The same as below, under the identity; most bodies never need it, so it waits.
            l.settled = false;
            // Copied now, since code may set the transform again before settle runs.
            l.writtenPosition = o.localPosition();
            l.writtenRotation = o.localRotation();
            l.writtenScale = o.localScale();
            continue;
        }
        // w.parent is the parent's pose from before the writes. If the parent moved as well, the
        // next follow finds a different world matrix and teleports the body after it.
        l.world = w.parent * o.localMatrix();
        l.position = {l.world.tx, l.world.ty};
        l.rotation = l.world.rotationDegrees();
    }
}

} // namespace engine
