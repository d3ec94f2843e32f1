// Frame cost of the engine's physics beside Box2D alone, on the same scene: n boxes in a row resting on
// one long ground. Each iteration runs one engine frame (one 0.02 s step, with contact
// callbacks to a behaviour on every box) and one step of a bare Box2D world built the same way.
// Reported time is the engine's; "box2d_ms" is the bare world's, "ratio" the engine's cost over it.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsInstall.h"
#include "engine/physics/RigidBody2D.h"

namespace {

class ContactCounter : public engine::Behaviour {
    ENGINE_BEHAVIOUR(ContactCounter, engine::Behaviour)
  public:
    static inline long calls = 0;
    void onCollisionEnter2D(engine::Collision2D&) override { ++calls; }
    void onCollisionStay2D(engine::Collision2D&) override { ++calls; }
    void onCollisionExit2D(engine::Collision2D&) override { ++calls; }
};

constexpr float kBox = 0.5f, kFriction = 0.4f, kStep = 0.02f;

struct Scene {
    float groundWidth;
    std::vector<b2Vec2> boxes;
};

Scene layout(int n) {
    Scene s;
    s.groundWidth = n * 0.6f + 2;
    for (int i = 0; i < n; ++i)
        s.boxes.push_back({i * 0.6f - n * 0.3f, 0.76f});
    return s;
}

std::unique_ptr<engine::Engine> engineWorld(const Scene& s) {
    engine::Time::reset();
    auto e = std::make_unique<engine::Engine>();
    engine::installPhysics(*e, {});
    auto ground = e->world().createObject("Ground");
    ground->addComponent<engine::BoxCollider2D>()->setSize({s.groundWidth, 1});
    for (const b2Vec2& p : s.boxes) {
        auto o = e->world().createObject("Box");
        o->setPosition({p.x, p.y});
        o->addComponent<engine::RigidBody2D>();
        o->addComponent<engine::BoxCollider2D>()->setSize({kBox, kBox});
        o->addComponent<ContactCounter>();
    }
    return e;
}

std::unique_ptr<b2World> bareWorld(const Scene& s) {
    auto w = std::make_unique<b2World>(b2Vec2(0, -9.81f));
    w->SetAllowSleeping(false);
    b2BodyDef gd;
    b2Body* ground = w->CreateBody(&gd);
    b2PolygonShape gs;
    gs.SetAsBox(s.groundWidth / 2, 0.5f);
    b2FixtureDef gf;
    gf.shape = &gs;
    gf.friction = kFriction;
    ground->CreateFixture(&gf);
    b2PolygonShape box;
    box.SetAsBox(kBox / 2, kBox / 2);
    for (const b2Vec2& p : s.boxes) {
        b2BodyDef d;
        d.type = b2_dynamicBody;
        d.position = p;
        d.allowSleep = false;
        b2Body* b = w->CreateBody(&d);
        b2FixtureDef f;
        f.shape = &box;
        f.friction = kFriction;
        f.density = 1 / (kBox * kBox); // mass 1, as the engine's bodies
        b->CreateFixture(&f);
    }
    return w;
}

void PhysicsFrame(benchmark::State& state) {
    const Scene scene = layout(static_cast<int>(state.range(0)));
    auto engine = engineWorld(scene);
    auto bare = bareWorld(scene);
    for (int i = 0; i < 50; ++i) { // let the boxes land, so contacts are being made
        engine->frame(kStep);
        bare->Step(kStep, 8, 3);
    }
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, bareSeconds = 0;
    ContactCounter::calls = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine->frame(kStep);
        const auto t1 = Clock::now();
        bare->Step(kStep, 8, 3);
        const auto t2 = Clock::now();
        const double e = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += e;
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(e);
    }
    state.counters["box2d_ms"] = benchmark::Counter(bareSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bareSeconds > 0 ? engineSeconds / bareSeconds : 0;
    state.counters["calls"] =
        benchmark::Counter(static_cast<double>(ContactCounter::calls), benchmark::Counter::kAvgIterations);
}

} // namespace

ENGINE_REGISTER(ContactCounter)

BENCHMARK(PhysicsFrame)
    ->Arg(50)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
