/*
 * Gathers the collider pairs that touch after a world step, compares them with those held from the
 * step before, and calls enter, stay or exit on the behaviours of both sides. gather() fills
 * found_ from Box2D's touching contacts and from queries for triggers on non-dynamic bodies;
 * deliver() merges it with held_, swaps the two and sends the events in key order. When no contact
 * changed and the queries find the same triggers, held_ stays in place and the merge is skipped.
 * gather() has to come before deliver(), since the merge needs approach_ sorted and found_ joined.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerFilter.h"
#include "engine/physics/Prefetch.h"
#include "engine/physics/RigidBody2D.h"

namespace engine {

namespace {

Vec2 vec(b2Vec2 v) {
    return {v.x, v.y};
}

struct Candidates : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
        found.push_back(f);
        // False would end the query at the first fixture.
        return true;
    }
};

// Prefetch distance in elements. Loops that follow pointers use multiples of it, the outer object
// first and what it points to later, so each stage reads memory an earlier one has asked for.
constexpr size_t kAhead = 12;
constexpr size_t kPairHot = 128; // what delivery reads of a pair

// Exact comparison on purpose: a body left alone keeps its floats bit for bit, and the smallest
// change has to count as a move.
bool samePose(const b2Transform& x, const b2Transform& y) {
    return x.p.x == y.p.x && x.p.y == y.p.y && x.q.s == y.q.s && x.q.c == y.q.c;
}

// The bounds of a body's shapes where it is now; shapes within the overlap test's tolerance of each other
// touch, so a margin is added.
b2AABB boundsOf(const b2Body* body) {
    constexpr float kMargin = 0.01f;
    b2AABB out;
    // Starts inside out, so the first Combine yields just the first shape's box. A body without
    // fixtures would keep the inverted box, which is why findSensors lists only bodies that have
    // one.
    out.lowerBound.Set(FLT_MAX, FLT_MAX);
    out.upperBound.Set(-FLT_MAX, -FLT_MAX);
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        out.Combine(box);
    }
    out.lowerBound -= b2Vec2(kMargin, kMargin);
    out.upperBound += b2Vec2(kMargin, kMargin);
    return out;
}

} // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    // Set before the early return: a contact without colliders also changes Box2D's list of what
    // touches.
    touchChanged_ = true;
    const Collider2D* ca = Collider2D::fromFixture(contact->GetFixtureA());
    const Collider2D* cb = Collider2D::fromFixture(contact->GetFixtureB());
    if (!ca || !cb) return;
    Vec2 rel = vec(contact->GetFixtureB()->GetBody()->GetLinearVelocity()) -
               vec(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    uint64_t a = ca->creationOrder(), b = cb->creationOrder();
    // Keys have the smaller creation order first, and rel is b minus a in that order. With fixture
    // A's collider 7 and B's 3, the key becomes {3, 7} and rel changes sign.
    if (a > b) {
        std::swap(a, b);
        rel = -rel;
    }
    approach_.push_back({{a, b}, rel});
}

// Appends one pair to found_ and its key to order_, and returns its index, or -1 if no pair can be
// made. Both grow together, so an index from order_.sorted() is also one into found_. The handles
// are left empty here; hold() or the merge fills them.
int32_t ContactTracker::add(Collider2D* ca, Collider2D* cb, bool trigger, b2Contact* contact) {
    if (!ca || !cb || ca == cb || !ca->body_ || !cb->body_) return -1;
    const bool flip = ca->creationOrder() > cb->creationOrder();
    if (flip) std::swap(ca, cb);
    Pair& p = found_.emplace_back();
    p.a = ca->creationOrder();
    p.b = cb->creationOrder();
    p.trigger = trigger;
    p.ca = ca;
    p.cb = cb;
    p.bodyA = ca->attached_;
    p.bodyB = cb->attached_;
    p.genA = ca->generation_;
    p.genB = cb->generation_;
    p.objA = &ca->gameObject();
    p.objB = &cb->gameObject();
    p.hooksA = static_cast<uint8_t>(ca->contactHooks());
    p.hooksB = static_cast<uint8_t>(cb->contactHooks());
    p.relative = vec(cb->body_->GetLinearVelocity()) - vec(ca->body_->GetLinearVelocity());
    // No delivery has number 0, so resolve() works the points out on the first request.
    p.pointsFor = 0;
    if (contact && !trigger) {
        p.contacts[0] = contact;
        p.contactCount = 1;
        p.flipped = flip ? 1 : 0;
    }
    // The lowest bit tells triggers from collisions: for b = 5 the second part is 10 for a
    // collision and 11 for a trigger. This sorts as Pair::operator< does, which the merge relies
    // on when it walks both lists.
    order_.push({p.a, p.b * 2 + (trigger ? 1 : 0)});
    return static_cast<int32_t>(found_.size() - 1);
}

void ContactTracker::addSensorPair(Collider2D* ca, Collider2D* cb) {
    if (const int32_t at = add(ca, cb, true, nullptr); at >= 0) sensorFound_.push_back(at);
}

void ContactTracker::gather(b2World& world, const LayerFilter& filter) {
    found_.clear();
    order_.clear();
    sensorFound_.clear();
    steady_ = false;
    // Read before the flag is reset; from here on the flag collects changes for the next
    // gathering.
    const bool sameTouching = reusable_ && !touchChanged_;
    touchChanged_ = false;
    bool sensorsDone = false;
    if (sameTouching) {
        sensorOverlaps(world, filter);
        if (sameSensorPairs()) {
            // deliver() will skip the merge, so found_ and approach_ are not needed for this step.
            steady_ = true;
            stayAll();
            return;
        }
        // Taken again after the contacts' pairs, in the order a full gathering makes them.
        stash_.swap(found_);
        // These indices belong to the pairs just moved to stash_. Left in place, they would no
        // longer match the positions in found_.
        order_.clear();
        sensorFound_.clear();
        sensorsDone = true;
    }
    listTouching(world);
    addTouching();
    if (sensorsDone) {
        for (Pair& p : stash_) {
            order_.push({p.a, p.b * 2 + 1});
            // Taken before the push, the size is the index the pair is about to get.
            sensorFound_.push_back(static_cast<int32_t>(found_.size()));
            found_.push_back(std::move(p));
        }
        stash_.clear();
    } else {
        sensorOverlaps(world, filter);
    }
    joinFixturePairs();
    // hold() searches this list by binary search during the merge.
    std::sort(approach_.begin(), approach_.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
    // Has to follow joinFixturePairs(), which fills survivor_.
    remember();
}

void ContactTracker::listTouching(b2World& world) {
    touchingNow_.clear();
    // Box2D keeps its list in the same order from step to step, so last step's list says which contacts
    // come next; reading a stale entry early is harmless.
    const size_t known = listed_.size();
    size_t at = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext(), ++at) {
        // listed_ is overwritten during the walk, but only at the current position, so entries
        // further on are still last step's. With 100 known contacts, the first one walked
        // prefetches entry 24.
        if (at + 2 * kAhead < known) prefetch(listed_[at + 2 * kAhead]);
        if (at < known)
            listed_[at] = c;
        else
            listed_.push_back(c);
        // A contact that touches but is disabled for this step makes no pair.
        if (c->IsTouching() && c->IsEnabled()) touchingNow_.push_back(c);
    }
    // Drops the tail left over when the list has become shorter.
    listed_.resize(at);
}

// Prefetches in two stages: fixtures 24 contacts ahead, then their colliders and bodies 12 ahead,
// because finding those means reading the fixture itself.
void ContactTracker::addTouching() {
    const size_t n = touchingNow_.size();
    for (size_t k = 0; k < n; ++k) {
        if (k + 2 * kAhead < n) {
            prefetch(touchingNow_[k + 2 * kAhead]->GetFixtureA());
            prefetch(touchingNow_[k + 2 * kAhead]->GetFixtureB());
        }
        if (k + kAhead < n) {
            const b2Contact* next = touchingNow_[k + kAhead];
            prefetch(Collider2D::fromFixture(next->GetFixtureA()));
            prefetch(Collider2D::fromFixture(next->GetFixtureB()));
            prefetch(next->GetFixtureA()->GetBody());
            prefetch(next->GetFixtureB()->GetBody());
        }
        b2Contact* c = touchingNow_[k];
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        // One sensor fixture is enough to make the pair a trigger, and add() then leaves the
        // contact out.
        add(Collider2D::fromFixture(fa), Collider2D::fromFixture(fb), fa->IsSensor() || fb->IsSensor(), c);
    }
}

// Several fixtures of one collider (capsules, cut outlines) make one pair; survivor_ says which.
void ContactTracker::joinFixturePairs() {
    foundOrder_.clear();
    survivor_.resize(found_.size());
    // Equal keys are neighbours in sorted order, so comparing with the last survivor finds every
    // duplicate. Joined pairs stay in found_, but foundOrder_ does not name them.
    for (const uint32_t r : order_.sorted()) {
        if (!foundOrder_.empty() && found_[foundOrder_.back()].sameKey(found_[r])) {
            // Every touching contact has a point, so four of them fill the collision.
            Pair& into = found_[foundOrder_.back()];
            const Pair& from = found_[r];
            if (from.contactCount && into.contactCount < into.contacts.size()) {
                // A pair fresh from add() has its flip in bit 0; the shift moves it to the
                // contact's slot. For the third contact, 1 << 2 sets bit 2. The count may only
                // grow afterwards.
                into.flipped |= from.flipped << into.contactCount;
                into.contacts[into.contactCount++] = from.contacts[0];
            }
            survivor_[r] = static_cast<int32_t>(foundOrder_.back());
            continue;
        }
        survivor_[r] = static_cast<int32_t>(r);
        foundOrder_.push_back(r);
    }
}

// The sensor pairs this gathering found, by the indices they keep once the merge makes them the held ones.
void ContactTracker::remember() {
    // Two colliders that met through several fixtures are listed once per find, with the same
    // survivor each time, because sameSensorPairs() compares find by find before any joining.
    sensorPairs_.clear();
    for (const int32_t f : sensorFound_)
        sensorPairs_.push_back(survivor_[f]);
    reusable_ = true;
}

// Compares this step's sensor finds with the remembered ones, position by position. The same pairs
// in another order count as different, which costs a full gathering but gives the same result.
// Generations and bodies are compared too, since a change there needs the merge to send an exit
// and enter or to renew handles.
bool ContactTracker::sameSensorPairs() const {
    if (sensorFound_.size() != sensorPairs_.size()) return false;
    for (size_t k = 0; k < sensorPairs_.size(); ++k) {
        const Pair& f = found_[sensorFound_[k]];
        const Pair& h = held_[sensorPairs_[k]];
        if (!f.sameKey(h) || f.genA != h.genA || f.genB != h.genB || f.bodyA != h.bodyA || f.bodyB != h.bodyB)
            return false;
    }
    return true;
}

// Every held pair stays.
void ContactTracker::stayAll() {
    events_.clear();
    for (const uint32_t i : heldOrder_)
        events_.push_back({Phase::Stay, false, i});
    // The gathered pairs served only for the comparison; the events point into held_.
    found_.clear();
}

// Lists the sensors on non-dynamic bodies and records the pose and bounds of each non-dynamic body
// with shapes. moved_ may still hold old boxes, but a new sensor has not queried yet and so does
// not consult it.
void ContactTracker::findSensors(b2World& world) {
    sensors_.clear();
    still_.clear();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) continue;
        if (body->GetFixtureList()) still_.push_back({body, body->GetTransform(), boundsOf(body)});
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext())
            if (Collider2D* c = f->IsSensor() ? Collider2D::fromFixture(f) : nullptr)
                sensors_.push_back({body, f, c, {}, {}});
    }
    sensorsStale_ = false;
}

void ContactTracker::findMoved() {
    moved_.clear();
    for (Still& s : still_) {
        if (samePose(s.pose, s.body->GetTransform())) continue;
        // Both the old and the new bounds are kept: a sensor where the body was may lose an
        // overlap, and one where it is now may gain one. The old box has to be saved before it is
        // overwritten.
        moved_.push_back(s.bounds);
        s.pose = s.body->GetTransform();
        s.bounds = boundsOf(s.body);
        moved_.push_back(s.bounds);
    }
}

// Also catches a sensor whose own body moved: that body is in still_ too, and its new bounds
// contain the sensor's box.
bool ContactTracker::nearMoved(const b2AABB& box) const {
    for (const b2AABB& m : moved_)
        if (b2TestOverlap(m, box)) return true;
    return false;
}

// Box2D leaves pairs of non-dynamic bodies alone; triggers among them are found here.
void ContactTracker::sensorOverlaps(b2World& world, const LayerFilter& filter) {
    if (sensorsStale_)
        findSensors(world);
    else
        findMoved();
    Candidates q;
    for (Sensor& s : sensors_) {
        b2Body* body = s.body;
        b2Fixture* f = s.fixture;
        Collider2D* cf = s.collider;
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
        if (s.queried && !nearMoved(box)) {
            // Nothing that could touch it moved, and it did not move either: what it touched, it touches.
            for (const OverlapSeen& e : s.seen)
                if (e.hit) addSensorPair(cf, Collider2D::fromFixture(e.other));
            continue;
        }
        s.queried = true;
        q.found.clear();
        // The broad phase works with enlarged boxes, so it also reports shapes that do not
        // overlap; the shape test below decides.
        world.QueryAABB(&q, box);
        s.next.clear();
        size_t hint = 0; // the query finds the same shapes in the same order while nothing moves
        for (b2Fixture* g : q.found) {
            b2Body* other = g->GetBody();
            // Pairs with a dynamic body come from Box2D's contacts and would be counted twice
            // here.
            if (other == body || other->GetType() == b2_dynamicBody) continue;
            Collider2D* cg = Collider2D::fromFixture(g);
            if (!cg || cg == cf || &cg->gameObject() == &cf->gameObject()) continue;
            // Two triggers would find each other twice.
            if (g->IsSensor() && cg->creationOrder() < cf->creationOrder()) continue;
            // Box2D applies its contact filter to contacts, not to queries, so it has to be asked
            // here.
            if (!filter.shouldCollide(*cf, *cg)) continue;
            const b2Transform& xf = body->GetTransform();
            const b2Transform& xg = other->GetTransform();
            const OverlapSeen* was = nullptr;
            // Looks for the last result for this fixture at the expected place first. With seen
            // {A, B, C} and found {A, C}, A matches at 0; C fails at 1, the search finds it at 2,
            // and hint becomes 3.
            if (hint < s.seen.size() && s.seen[hint].other == g) {
                was = &s.seen[hint++];
            } else {
                for (size_t k = 0; k < s.seen.size(); ++k)
                    if (s.seen[k].other == g) {
                        was = &s.seen[k];
                        hint = k + 1;
                        break;
                    }
            }
            // Two unchanged poses give the same overlap, so the old answer is copied. Misses are
            // recorded as well, which spares testing a near shape again each time.
            if (was && samePose(was->a, xf) && samePose(was->b, xg))
                s.next.push_back(*was);
            else
                s.next.push_back({g, xf, xg, b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, xg)});
            if (s.next.back().hit) addSensorPair(cf, cg);
        }
        s.seen.swap(s.next);
    }
}

// Completes a pair that enters or whose bodies changed: takes the handles that keep its raw
// pointers readable, and reads the body objects and hooks.
void ContactTracker::hold(Pair& p) {
    p.ha = p.ca->handle_;
    p.hb = p.cb->handle_;
    p.ra = p.bodyA ? p.bodyA->handle_ : Handle<RigidBody2D>();
    p.rb = p.bodyB ? p.bodyB->handle_ : Handle<RigidBody2D>();
    p.bodyObjA = p.ra.get() ? &p.ra->gameObject() : nullptr;
    p.bodyObjB = p.rb.get() ? &p.rb->gameObject() : nullptr;
    // When the body sits on the collider's own object, that object must not hear the call twice.
    if (p.bodyObjA == p.objA) p.bodyObjA = nullptr;
    if (p.bodyObjB == p.objB) p.bodyObjB = nullptr;
    p.bodyHooksA = p.ra.get() ? static_cast<uint8_t>(p.ra->contactHooks()) : 0;
    p.bodyHooksB = p.rb.get() ? static_cast<uint8_t>(p.rb->contactHooks()) : 0;
    // add() read the velocities after the step, when the collision may already have changed them.
    // For a contact that began in this step, the speed noted in BeginContact replaces that value;
    // triggers keep add()'s.
    const Key key{p.a, p.b};
    auto it = std::lower_bound(approach_.begin(), approach_.end(), key,
                               [](const auto& e, const Key& k) { return e.first < k; });
    if (!p.trigger && it != approach_.end() && it->first == key) p.relative = it->second;
}

// The points as Box2D's contacts give them: the first contact's normal, up to two points from each.
const ContactTracker::Points& ContactTracker::resolve(Pair& p) {
    // Worked out at most once per delivery, however many listeners ask. The pair stores an index,
    // not a pointer, because points_ may move as it grows; for the same reason the returned
    // reference holds only until the next resolve().
    if (p.pointsFor == delivery_) return points_[p.points];
    p.pointsFor = delivery_;
    p.points = static_cast<int32_t>(points_.size());
    Points& out = points_.emplace_back();
    for (int k = 0; k < p.contactCount; ++k) {
        b2WorldManifold wm;
        p.contacts[k]->GetWorldManifold(&wm);
        const int n = std::min(p.contacts[k]->GetManifold()->pointCount, 2);
        // Box2D's normal points from the contact's first fixture to its second, so a flipped
        // contact needs the sign turned to point from a toward b.
        if (out.count == 0) out.normal = vec(wm.normal) * ((p.flipped >> k & 1) ? -1.0f : 1.0f);
        for (int i = 0; i < n && out.count < Collision2D::maxContacts; ++i)
            out.at[out.count++] = vec(wm.points[i]);
    }
    return out;
}

// The contacts are raw Box2D pointers, so their points have to be copied before the world changes.
// Pairs already resolved in this delivery are not computed again.
void ContactTracker::resolveAll() {
    for (const uint32_t i : heldOrder_)
        if (held_[i].contactCount) resolve(held_[i]);
}

void ContactTracker::fillPoints(const Collision2D& c) {
    if (!delivering_ || c.sourcePair_ >= held_.size()) return;
    const Points& p = resolve(held_[c.sourcePair_]);
    // Each side gets the normal pointing toward itself. If a lies above b, p.normal is (0, -1); a
    // receives (0, 1) and b receives (0, -1).
    const Vec2 n = c.sourceIsA_ ? -p.normal : p.normal;
    for (int k = 0; k < p.count; ++k)
        c.points_[c.count_++] = {p.at[k], n};
}

// Walks the held and the found pairs in parallel, both sorted by key. Held 1, 2, 4 and found 2, 3
// give exit 1, stay 2, enter 3, exit 4.
void ContactTracker::merge() {
    events_.clear();
    size_t i = 0, j = 0;
    while (i < heldOrder_.size() || j < foundOrder_.size()) {
        if (i + 2 * kAhead < heldOrder_.size()) prefetch<sizeof(Pair)>(&held_[heldOrder_[i + 2 * kAhead]]);
        if (j + 2 * kAhead < foundOrder_.size()) prefetch<sizeof(Pair)>(&found_[foundOrder_[j + 2 * kAhead]]);
        if (j == foundOrder_.size() ||
            (i < heldOrder_.size() && held_[heldOrder_[i]] < found_[foundOrder_[j]])) {
            events_.push_back({Phase::Exit, true, heldOrder_[i++]});
            continue;
        }
        const uint32_t cj = foundOrder_[j++];
        Pair& c = found_[cj];
        if (i < heldOrder_.size() && held_[heldOrder_[i]].sameKey(c)) {
            const uint32_t pi = heldOrder_[i++];
            Pair& p = held_[pi];
            // The same key with another generation means the collider is not the one held before,
            // so the old pair exits and a new one enters, in that order.
            if (p.genA == c.genA && p.genB == c.genB) {
                // The old pair sends no event of its own here, so its handles can be moved instead
                // of taken anew.
                c.ha = std::move(p.ha);
                c.hb = std::move(p.hb);
                const bool sameBodies = p.bodyA == c.bodyA && p.bodyB == c.bodyB;
                if (sameBodies) {
                    c.ra = std::move(p.ra);
                    c.rb = std::move(p.rb);
                    c.bodyObjA = p.bodyObjA;
                    c.bodyObjB = p.bodyObjB;
                    c.bodyHooksA = p.bodyHooksA;
                    c.bodyHooksB = p.bodyHooksB;
                    // Carries the remembered listeners from step to step; without this, each stay
                    // would scan the component list again.
                    c.heardA = p.heardA;
                    c.heardB = p.heardB;
                } else {
                    hold(c);
                }
                events_.push_back({Phase::Stay, false, cj});
                continue;
            }
            // The old pair keeps its handles, which its exit call still needs.
            events_.push_back({Phase::Exit, true, pi});
        }
        hold(c);
        events_.push_back({Phase::Enter, false, cj});
    }
    // The indices in the events were chosen for this swap: enter and stay now read held_, exits
    // read found_.
    held_.swap(found_);
    heldOrder_.swap(foundOrder_);
}

// Sends the events of the last gathering. Points are available to callbacks only while delivering_
// is set.
void ContactTracker::deliver() {
    if (!steady_) merge();
    steady_ = false;
    points_.clear();
    if (++delivery_ == 0) ++delivery_; // 0 marks points never worked out
    delivering_ = true;
    auto pairOf = [&](const Event& e) -> Pair& { return e.ended ? found_[e.index] : held_[e.index]; };
    const size_t n = events_.size();
    for (size_t k = 0; k < n; ++k) {
        // Three stages, 36, 24 and 12 events ahead: the pair, then the objects and bodies it
        // points to, then the listener found through the object.
        if (k + 3 * kAhead < n) prefetch<kPairHot>(&pairOf(events_[k + 3 * kAhead]));
        if (k + 2 * kAhead < n) {
            const Pair& next = pairOf(events_[k + 2 * kAhead]);
            prefetch(next.objA);
            prefetch(next.objB);
            if (next.bodyA) prefetch(&next.bodyA->stepVelocity_);
            if (next.bodyB) prefetch(&next.bodyB->stepVelocity_);
        }
        if (k + kAhead < n) {
            const Pair& next = pairOf(events_[k + kAhead]);
            prefetchListener(*next.objA, next.heardA);
            prefetchListener(*next.objB, next.heardB);
        }
        const Event e = events_[k];
        send(e, pairOf(e));
    }
    delivering_ = false;
    events_.clear();
    // Releases the handles of the ended pairs, so it has to wait until their exits are sent.
    found_.clear();
    foundOrder_.clear();
}

// The behaviour a side's call will go to, when the pair knows it; else the object's component list.
void ContactTracker::prefetchListener(const Object& o, const Pair::Heard& heard) {
    if (heard.version == o.componentsVersion()) {
        if (heard.listener) prefetch(heard.listener);
    } else {
        prefetch(o.components().data());
    }
}

// A side with no body of its own is on a static one, which does not move.
Vec2 ContactTracker::stepVelocity(const RigidBody2D* rb) {
    return rb ? rb->stepVelocity_ : Vec2{};
}

void ContactTracker::send(const Event& e, Pair& p) {
    // Kept in the pair: an exit reports the last stay's.
    if (e.phase == Phase::Stay && !p.trigger) p.relative = stepVelocity(p.bodyB) - stepVelocity(p.bodyA);
    // The remembered listener belongs to a single object. When the body's object hears the call
    // too, no memory is passed and both component lists are scanned.
    const Side a{
        {p.objA, p.bodyObjA}, {p.ca, p.bodyA}, {p.hooksA, p.bodyHooksA}, p.bodyObjA ? nullptr : &p.heardA};
    const Side b{
        {p.objB, p.bodyObjB}, {p.cb, p.bodyB}, {p.hooksB, p.bodyHooksB}, p.bodyObjB ? nullptr : &p.heardB};
    sendSide(*p.ca, p.bodyA, a, *p.cb, p.bodyB, p, e, true);
    sendSide(*p.cb, p.bodyB, b, *p.ca, p.bodyA, p, e, false);
}

// Behaviours that do not override the callback are left out: calling them would do nothing. `kind` is every
// hook of the pair's kind (trigger or collision): an object with one behaviour of that kind keeps it in the
// pair, so later calls need not read the object's component list.
template <class F>
void ContactTracker::notify(Object& o, uint32_t hook, uint32_t kind, const Side& side, F&& call) {
    if (!o.alive() || !o.activeInHierarchy()) return;
    // The hooks of the side's collider and body are already in the pair, so those two need not be
    // asked.
    auto hooksOf = [&](const Behaviour* b) {
        return b == side.known[0]   ? side.knownHooks[0]
               : b == side.known[1] ? side.knownHooks[1]
                                    : b->contactHooks();
    };
    Pair::Heard* heard = side.heard;
    if (heard && heard->version == o.componentsVersion()) {
        Behaviour* b = heard->listener;
        // The remembered behaviour hears some callback of this kind, not necessarily this one: one
        // that overrides only enter is skipped for stay.
        if (b && (hooksOf(b) & hook) && b->alive()) call(*b);
        return;
    }
    // receivers_ is shared scratch space used like a stack: each call appends behind start and
    // cuts back to it at the end. Receivers are collected before the first call, since a callback
    // may change the component list.
    const size_t start = receivers_.size();
    Behaviour* only = nullptr;
    int ofKind = 0;
    for (const auto& c : o.components()) {
        const uint32_t h = hooksOf(c.get());
        if (h & kind) {
            only = c.get();
            ++ofKind;
        }
        if (h & hook) receivers_.push_back(c.get());
    }
    // None or one listener of this kind can be remembered, none as null. With two or more the
    // memory is reset, and the next call scans again.
    if (heard) *heard = ofKind <= 1 ? Pair::Heard{only, o.componentsVersion()} : Pair::Heard{};
    const size_t end = receivers_.size();
    for (size_t k = start; k < end; ++k) {
        // Asked before each call, as the previous callback may have destroyed or deactivated the
        // object.
        if (!o.alive() || !o.activeInHierarchy()) break;
        Behaviour* b = receivers_[k];
        if (b->alive()) call(*b);
    }
    receivers_.resize(start);
}

void ContactTracker::sendSide(Collider2D& own, RigidBody2D* ownBody, const Side& side, Collider2D& other,
                              RigidBody2D* otherBody, const Pair& p, const Event& e, bool isA) {
    // By phase: enter, stay, exit.
    static constexpr void (Behaviour::*kTrigger[])(Collider2D&) = {
        &Behaviour::onTriggerEnter2D, &Behaviour::onTriggerStay2D, &Behaviour::onTriggerExit2D};
    static constexpr void (Behaviour::*kCollision[])(Collision2D&) = {
        &Behaviour::onCollisionEnter2D, &Behaviour::onCollisionStay2D, &Behaviour::onCollisionExit2D};
    // The phase serves as index and as shift: exit is 2, so HookTriggerEnter << 2 has to be the
    // exit hook. The hook bits must therefore follow the order of Phase.
    const int n = static_cast<int>(e.phase);
    if (p.trigger) {
        for (Object* o : side.targets)
            if (o)
                notify(*o, HookTriggerEnter << n, HookTriggerEnter | HookTriggerStay | HookTriggerExit, side,
                       [&](Behaviour& b) { (b.*kTrigger[n])(other); });
        return;
    }
    // p.relative is b minus a. Negated for b, it gives each side the other's velocity minus its
    // own.
    Collision2D c(other, otherBody, own, ownBody, isA ? p.relative : -p.relative);
    // An exit gets no source for points: its index refers to found_, while fillPoints() reads
    // held_.
    if (e.phase != Phase::Exit && p.contactCount) {
        c.source_ = this;
        c.sourcePair_ = e.index;
        c.sourceIsA_ = isA;
    }
    for (Object* o : side.targets)
        if (o)
            notify(*o, HookCollisionEnter << n, HookCollisionEnter | HookCollisionStay | HookCollisionExit,
                   side, [&](Behaviour& b) { (b.*kCollision[n])(c); });
}

void ContactTracker::dropDead() {
    // The held order is about to change, so the next gathering must not take the short way.
    reusable_ = false;
    std::erase_if(heldOrder_, [&](uint32_t i) {
        Pair& p = held_[i];
        if (p.ha.alive() || p.hb.alive()) return false;
        // Only the handles go: a collision being delivered may still read the pair's points.
        p.ha = {};
        p.hb = {};
        p.ra = {};
        p.rb = {};
        return true;
    });
}

// Resets the state so that the next gathering is a full one and finds the sensors anew. Clearing
// delivering_ keeps fillPoints() from reading pairs that are gone.
void ContactTracker::clear() {
    delivering_ = false;
    reusable_ = steady_ = false;
    touchChanged_ = true;
    sensorPairs_.clear();
    points_.clear();
    sensors_.clear();
    still_.clear();
    moved_.clear();
    sensorsStale_ = true;
    listed_.clear();
    held_.clear();
    found_.clear();
    heldOrder_.clear();
    foundOrder_.clear();
    order_.clear();
    events_.clear();
    approach_.clear();
}

} // namespace engine
