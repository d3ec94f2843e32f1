#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/LayerFilter.h"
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
        return true;
    }
};

bool samePose(const b2Transform& x, const b2Transform& y) {
    return x.p.x == y.p.x && x.p.y == y.p.y && x.q.s == y.q.s && x.q.c == y.q.c;
}

} // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    const Collider2D* ca = Collider2D::fromFixture(contact->GetFixtureA());
    const Collider2D* cb = Collider2D::fromFixture(contact->GetFixtureB());
    if (!ca || !cb) return;
    Vec2 rel = vec(contact->GetFixtureB()->GetBody()->GetLinearVelocity()) -
               vec(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
    uint64_t a = ca->creationOrder(), b = cb->creationOrder();
    if (a > b) {
        std::swap(a, b);
        rel = -rel;
    }
    approach_.push_back({{a, b}, rel});
}

void ContactTracker::add(Collider2D* ca, Collider2D* cb, bool trigger, b2Contact* contact) {
    if (!ca || !cb || ca == cb || !ca->body_ || !cb->body_) return;
    const bool flip = ca->creationOrder() > cb->creationOrder();
    if (flip) std::swap(ca, cb);
    Pair p;
    p.a = ca->creationOrder();
    p.b = cb->creationOrder();
    p.trigger = trigger;
    p.ca = ca;
    p.cb = cb;
    p.genA = ca->generation_;
    p.genB = cb->generation_;
    p.relative = vec(cb->body_->GetLinearVelocity()) - vec(ca->body_->GetLinearVelocity());
    if (contact && !trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        const int n = std::min(contact->GetManifold()->pointCount, 2);
        p.normal = vec(wm.normal) * (flip ? -1.0f : 1.0f);
        for (int i = 0; i < n; ++i)
            p.points[p.pointCount++] = vec(wm.points[i]);
    }
    current_.push_back(std::move(p));
}

void ContactTracker::gather(b2World& world, const LayerFilter& filter) {
    current_.clear();
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        b2Fixture* fa = c->GetFixtureA();
        b2Fixture* fb = c->GetFixtureB();
        add(Collider2D::fromFixture(fa), Collider2D::fromFixture(fb), fa->IsSensor() || fb->IsSensor(), c);
    }
    sensorOverlaps(world, filter);
    std::sort(current_.begin(), current_.end());
    // Several fixtures of one collider (capsules, cut outlines) make one pair.
    size_t w = 0;
    for (size_t r = 0; r < current_.size(); ++r) {
        if (w > 0 && current_[w - 1].sameKey(current_[r])) {
            Pair& into = current_[w - 1];
            const Pair& from = current_[r];
            if (into.pointCount == 0) into.normal = from.normal;
            for (int k = 0; k < from.pointCount && into.pointCount < 4; ++k)
                into.points[into.pointCount++] = from.points[k];
            continue;
        }
        if (w != r) current_[w] = std::move(current_[r]);
        ++w;
    }
    current_.resize(w);
    std::sort(approach_.begin(), approach_.end(),
              [](const auto& x, const auto& y) { return x.first < y.first; });
}

// Box2D leaves pairs of non-dynamic bodies alone; triggers among them are found here.
void ContactTracker::sensorOverlaps(b2World& world, const LayerFilter& filter) {
    Candidates q;
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        if (body->GetType() == b2_dynamicBody) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider2D* cf = f->IsSensor() ? Collider2D::fromFixture(f) : nullptr;
            if (!cf) continue;
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, body->GetTransform(), 0);
            q.found.clear();
            world.QueryAABB(&q, box);
            for (b2Fixture* g : q.found) {
                b2Body* other = g->GetBody();
                if (other == body || other->GetType() == b2_dynamicBody) continue;
                Collider2D* cg = Collider2D::fromFixture(g);
                if (!cg || cg == cf || &cg->gameObject() == &cf->gameObject()) continue;
                // Two triggers would find each other twice.
                if (g->IsSensor() && cg->creationOrder() < cf->creationOrder()) continue;
                if (!filter.shouldCollide(*cf, *cg)) continue;
                const b2Transform& xf = body->GetTransform();
                const b2Transform& xg = other->GetTransform();
                OverlapSeen& seen = overlapsSeen_[{f, g}];
                if (!samePose(seen.a, xf) || !samePose(seen.b, xg)) {
                    seen = {xf, xg, b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, xg)};
                }
                if (seen.hit) add(cf, cg, true, nullptr);
            }
        }
    }
}

void ContactTracker::hold(Pair& p) {
    p.ha = p.ca->handle_;
    p.hb = p.cb->handle_;
    p.ra = p.ca->attached_ ? p.ca->attached_->handle_ : Handle<RigidBody2D>();
    p.rb = p.cb->attached_ ? p.cb->attached_->handle_ : Handle<RigidBody2D>();
    const Key key{p.a, p.b};
    auto it = std::lower_bound(approach_.begin(), approach_.end(), key,
                               [](const auto& e, const Key& k) { return e.first < k; });
    if (!p.trigger && it != approach_.end() && it->first == key) p.relative = it->second;
}

void ContactTracker::merge() {
    events_.clear();
    ended_.clear();
    auto end = [&](Pair& p) {
        ended_.push_back(std::move(p));
        events_.push_back({Phase::Exit, true, ended_.size() - 1});
    };
    size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && previous_[i] < current_[j])) {
            end(previous_[i++]);
            continue;
        }
        Pair& c = current_[j];
        if (i < previous_.size() && previous_[i].sameKey(c)) {
            Pair& p = previous_[i++];
            if (p.genA == c.genA && p.genB == c.genB) {
                c.ha = std::move(p.ha);
                c.hb = std::move(p.hb);
                const bool sameBodies = p.ra.get() == c.ca->attached_ && p.rb.get() == c.cb->attached_;
                if (sameBodies) {
                    c.ra = std::move(p.ra);
                    c.rb = std::move(p.rb);
                } else {
                    hold(c);
                }
                events_.push_back({Phase::Stay, false, j++});
                continue;
            }
            end(p);
        }
        hold(c);
        events_.push_back({Phase::Enter, false, j++});
    }
    previous_.swap(current_);
    current_.clear();
}

void ContactTracker::deliver() {
    merge();
    for (size_t k = 0; k < events_.size(); ++k) {
        const Event e = events_[k];
        send(e.ended ? ended_[e.index] : previous_[e.index], e.phase);
    }
    events_.clear();
    ended_.clear();
}

void ContactTracker::send(const Pair& p, Phase phase) {
    sendSide(*p.ha, p.ra.get(), *p.hb, p.rb.get(), p, true, phase);
    sendSide(*p.hb, p.rb.get(), *p.ha, p.ra.get(), p, false, phase);
}

template <class F> void ContactTracker::notify(Object& o, F&& call) {
    if (!o.alive() || !o.activeInHierarchy()) return;
    const size_t start = receivers_.size();
    for (const auto& c : o.components())
        receivers_.push_back(c.get());
    const size_t end = receivers_.size();
    for (size_t k = start; k < end; ++k) {
        if (!o.alive() || !o.activeInHierarchy()) break;
        Behaviour* b = receivers_[k];
        if (b->alive()) call(*b);
    }
    receivers_.resize(start);
}

void ContactTracker::sendSide(Collider2D& own, RigidBody2D* ownBody, Collider2D& other,
                              RigidBody2D* otherBody, const Pair& p, bool isA, Phase phase) {
    Object* targets[2] = {&own.gameObject(), ownBody ? &ownBody->gameObject() : nullptr};
    if (targets[1] == targets[0]) targets[1] = nullptr;
    if (p.trigger) {
        for (Object* o : targets) {
            if (!o) continue;
            notify(*o, [&](Behaviour& b) {
                if (phase == Phase::Enter)
                    b.onTriggerEnter2D(other);
                else if (phase == Phase::Stay)
                    b.onTriggerStay2D(other);
                else
                    b.onTriggerExit2D(other);
            });
        }
        return;
    }
    Collision2D c(other, otherBody, own, ownBody, isA ? p.relative : -p.relative);
    if (phase != Phase::Exit) {
        const Vec2 n = isA ? -p.normal : p.normal;
        for (int k = 0; k < p.pointCount; ++k)
            c.addContact({p.points[k], n});
    }
    for (Object* o : targets) {
        if (!o) continue;
        notify(*o, [&](Behaviour& b) {
            if (phase == Phase::Enter)
                b.onCollisionEnter2D(c);
            else if (phase == Phase::Stay)
                b.onCollisionStay2D(c);
            else
                b.onCollisionExit2D(c);
        });
    }
}

void ContactTracker::dropDead() {
    std::erase_if(previous_, [](const Pair& p) { return !p.ha.alive() && !p.hb.alive(); });
}

void ContactTracker::clear() {
    previous_.clear();
    current_.clear();
    ended_.clear();
    events_.clear();
    approach_.clear();
}

} // namespace engine
