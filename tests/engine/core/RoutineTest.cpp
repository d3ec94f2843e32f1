/*
 * Exercises coroutines started on a behaviour: waits in scaled and in real time, waits for the
 * next frame, and the ways a routine ends, which are finishing, being stopped by id, or losing its
 * owner. The routines write to traces and counters passed by reference, and the tests read these
 * between frames, so those locals must last as long as the routine can resume. Durations are
 * counted in frames of kDt seconds, not taken from a clock.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// One step means the routine is still waiting and two mean it is done, which is what
// realSecondsUntilDone looks for.
struct Trace {
    std::vector<std::string> steps;
};

Routine scaled(Trace& t, float s) {
    t.steps.push_back("first");
    co_await wait(s);
    t.steps.push_back("after");
}

Routine realtime(Trace& t, float s) {
    t.steps.push_back("first");
    co_await waitRealtime(s);
    t.steps.push_back("after");
}

// Counts before it waits, so the start itself makes n 1 and each frame adds one.
Routine frameByFrame(int& n) {
    for (;;) {
        ++n;
        co_await nextFrame();
    }
}
} // namespace

class RoutineTest : public EngineFixture {
  protected:
    Handle<Probe> host(bool active = true) {
        auto o = world().createObject("host");
        auto p = o->addComponent<Probe>();
        // Set after the component was added, so an inactive host has been active first, unlike the
        // inactive probes of LifecycleTest.
        o->setActive(active);
        return p;
    }
    // Frames until `t` has its second step; the real seconds that took.
    double realSecondsUntilDone(Trace& t, int limit = 2000) {
        // Counts from this call, not from the routine's start. If the limit runs out the result is
        // -1, which no expected duration matches.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (t.steps.size() == 2) return i * kDt;
        }
        return -1;
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartingCall) {
    auto p = host();
    Trace t;
    p->startRoutine(scaled(t, 1));
    EXPECT_EQ(t.steps, std::vector<std::string>{"first"});
}

TEST_F(RoutineTest, ScaledAndRealtimeWaitsUnderTimeScale) {
    struct Case {
        float scale;
        bool real;
        double expect; // real seconds
    };
    // A wait of 1 s at scale 0.25 takes 1 / 0.25 = 4 real seconds, while a realtime wait takes 1
    // at any scale listed. Scaled time at scale 0 is left out because that wait never ends; it has
    // its own test.
    for (const Case c :
         {Case{1, false, 1.0}, Case{0.25f, false, 4.0}, Case{0.25f, true, 1.0}, Case{0, true, 1.0}}) {
        // Gives each case a fresh world. googletest also calls SetUp before the body and TearDown
        // after it, so the fixture has to bear either call twice in a row.
        SetUp();
        auto p = host();
        Time::setTimeScale(c.scale);
        Trace t;
        p->startRoutine(c.real ? realtime(t, 1) : scaled(t, 1));
        EXPECT_NEAR(realSecondsUntilDone(t), c.expect, 1e-6)
            << "scale " << c.scale << (c.real ? " realtime" : " scaled");
        TearDown();
    }
}

TEST_F(RoutineTest, ScaledWaitNeverEndsAtTimeScaleZero) {
    auto p = host();
    Time::setTimeScale(0);
    Trace t;
    p->startRoutine(scaled(t, 0.1f));
    frames(600);
    EXPECT_EQ(t.steps.size(), 1u);
}

TEST_F(RoutineTest, EndsWithItsOwnersDestructionOrDeactivation) {
    for (bool destroy : {true, false}) {
        SetUp();
        auto p = host();
        int n = 0;
        p->startRoutine(frameByFrame(n));
        frames(3);
        // One step inside the start and one in each of the 3 frames.
        EXPECT_EQ(n, 4);
        if (destroy)
            world().destroy(p->gameObject());
        else
            p->gameObject().setActive(false);
        frames(3);
        // Destruction waits for the end of the frame, so a fifth step may still run; the bound
        // covers both cases.
        EXPECT_LE(n, 5) << (destroy ? "destroyed" : "deactivated");
        const int seen = n;
        if (!destroy) p->gameObject().setActive(true);
        frames(3);
        EXPECT_EQ(n, seen) << "a stopped routine does not come back on reactivation";
        EXPECT_EQ(world().routineCount(), 0u);
        TearDown();
    }
}

TEST_F(RoutineTest, ManyCopiesRunSideBySide) {
    auto p = host();
    Trace a, b;
    p->startRoutine(scaled(a, 0.5f));
    frames(15);
    p->startRoutine(scaled(b, 0.5f));
    // a has already waited 15 frames, a quarter of a second, so half of its wait is left. b
    // started then and needs another quarter after a is done.
    EXPECT_NEAR(realSecondsUntilDone(a), 0.25, 1e-6);
    EXPECT_EQ(b.steps.size(), 1u);
    EXPECT_NEAR(realSecondsUntilDone(b), 0.25, 1e-6);
}

TEST_F(RoutineTest, StopByIdAndNoStartOnInactiveObject) {
    auto p = host();
    int n = 0;
    const RoutineId id = p->startRoutine(frameByFrame(n));
    p->stopRoutine(id);
    frames(3);
    EXPECT_EQ(n, 1);
    auto q = host(false);
    int m = 0;
    // 0 is the id of no routine: on an inactive object not even the first step runs.
    EXPECT_EQ(q->startRoutine(frameByFrame(m)), 0u);
    EXPECT_EQ(m, 0);
}

namespace {
// A routine that deactivates its own object mid-step must finish that step safely.
class SelfStopper : public Behaviour {
    ENGINE_BEHAVIOUR(SelfStopper, Behaviour)
  public:
    int steps = 0;
    Routine run() {
        ++steps;
        // Ends this routine while it is still executing. The step must run on to its co_await, so
        // the second increment counts and the third is never reached, giving 2.
        gameObject().setActive(false);
        ++steps;
        co_await nextFrame();
        ++steps;
    }
};
} // namespace
ENGINE_REGISTER(SelfStopper)

TEST_F(RoutineTest, RoutineThatStopsItselfFinishesItsStep) {
    auto o = world().createObject("s");
    auto s = o->addComponent<SelfStopper>();
    s->startRoutine(s->run());
    frames(2);
    EXPECT_EQ(s->steps, 2);
    EXPECT_EQ(world().routineCount(), 0u);
}

TEST_F(RoutineTest, WhatLeavesStopsOnlyItsOwnRoutines) {
    auto keep = host(), gone = host(), other = host();
    world().dontDestroyOnLoad(keep->gameObject());
    int k = 0, g = 0, o = 0, c = 0;
    Trace done;
    keep->startRoutine(frameByFrame(k));
    // 0.05 s is 3 frames, so it is over well within the 5 frames below.
    gone->startRoutine(scaled(done, 0.05f)); // ends first, then its owner starts another
    frames(5);
    ASSERT_EQ(done.steps.size(), 2u);
    gone->startRoutine(frameByFrame(g));
    auto extra = other->gameObject().addComponent<Probe>();
    other->startRoutine(frameByFrame(o));
    extra->startRoutine(frameByFrame(c));
    world().destroy(*extra); // at the end of the next frame, after its routine's step in it
    frames(3);
    // One step in the start and one in the frame that ends with the removal.
    EXPECT_EQ(c, 2) << "a removed component's routine ends with it";
    EXPECT_EQ(o, 4) << "its object's other routine goes on";
    // keep, gone and other have one running routine each.
    EXPECT_EQ(world().routineCount(), 3u);
    world().unloadScene();
    const int kept = k;
    frames(3);
    EXPECT_EQ(k, kept + 3);
    // g and o stay at the 1 + 3 steps they had before the unload, while k gains one for each frame
    // after it.
    EXPECT_EQ(g, 4);
    EXPECT_EQ(o, 4);
    EXPECT_EQ(world().routineCount(), 1u);
}
