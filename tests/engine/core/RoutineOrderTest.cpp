// The world keeps each routine's wake-up apart from the routine, in blocks: these check that what a frame
// resumes still follows the routines themselves when many wait side by side and some are stopped,
// deactivated or finished while they wait.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Probe.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
using Frames = std::vector<std::vector<int>>; // per frame, the routines resumed in it, in order

struct Recorder {
    Frames frames;
    // Needs an open list for the current frame. RoutineOrderTest::run adds one before each frame;
    // a note made before the first run would call back() on an empty vector.
    void note(int who) { frames.back().push_back(who); }
};

// Waits before its first note, so starting it records nothing. The recorder is held by reference
// across suspensions and must outlive the routine.
Routine every(Recorder& r, int who, float seconds) {
    for (;;) {
        co_await wait(seconds);
        r.note(who);
    }
}

Routine everyReal(Recorder& r, int who, float seconds) {
    for (;;) {
        co_await waitRealtime(seconds);
        r.note(who);
    }
}

// Ends after a single wake-up, which lets a test mix finished routines with ones that go on.
Routine once(Recorder& r, int who, float seconds) {
    co_await wait(seconds);
    r.note(who);
}

// Stops `target` at its own first wake-up, then starts a routine on `host` that resumes every frame.
Routine stopsAndStarts(Recorder& r, int who, RoutineId& target, Behaviour& host) {
    co_await wait(0.1f);
    r.note(who);
    // `target` is a reference because the other routine is started after this one: its id is read
    // here, at the wake-up, when the caller has filled it in.
    host.stopRoutine(target);
    // The recorder is passed as a parameter, not captured. A coroutine lambda's captures live in
    // the lambda object, a temporary that is gone when the routine resumes in later frames.
    host.startRoutine([](Recorder& rec) -> Routine {
        for (;;) {
            rec.note(-1);
            co_await nextFrame();
        }
    }(r));
}
} // namespace

class RoutineOrderTest : public EngineFixture {
  protected:
    Handle<Probe> host() { return world().createObject("host")->addComponent<Probe>(); }
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            // Opened before the frame runs, so frames[f] holds what frame f + 1 resumed.
            rec.frames.emplace_back();
            frames(1);
        }
    }
    Recorder rec;
};

TEST_F(RoutineOrderTest, ManyWaitingRoutinesResumeInStartOrderAndStoppedOnesNever) {
    constexpr int kCount = 300;                       // several blocks of wake-ups
    const float periods[] = {0.1f, 0.2f, 0.3f, 0.5f}; // 6, 12, 18 and 30 frames
    const int periodFrames[] = {6, 12, 18, 30};
    std::vector<Handle<Probe>> hosts;
    std::vector<RoutineId> ids;
    for (int i = 0; i < kCount; ++i) {
        hosts.push_back(host());
        ids.push_back(hosts.back()->startRoutine(every(rec, i, periods[i % 4])));
    }
    std::set<int> stopped;
    const int kStopAt = 40;
    run(kStopAt);
    for (int i : {5, 70, 71, 200}) {
        hosts[i]->stopRoutine(ids[i]);
        stopped.insert(i);
    }
    for (int i : {64, 130, 299}) {
        // Deactivating the owner has to end its routine just as stopping it by id does.
        hosts[i]->gameObject().setActive(false);
        stopped.insert(i);
    }
    // Takes 128, 131 and so on up to 191, 22 routines in all, none of them stopped above.
    for (int i = 0; i < 64; i += 3) { // a whole block's routines go, one by one
        hosts[128 + i]->stopRoutine(ids[128 + i]);
        stopped.insert(128 + i);
    }
    run(60);
    // Routine i is due in frame f + 1 when its period divides that number. Frame 12 (f = 11)
    // expects those with i % 4 of 0 or 1, as 12 is a multiple of 6 and 12 but not of 18 or 30.
    // From f = 40 on, the stopped ones are left out.
    for (size_t f = 0; f < rec.frames.size(); ++f) {
        std::vector<int> expect;
        for (int i = 0; i < kCount; ++i)
            if ((f + 1) % periodFrames[i % 4] == 0 && !(f >= kStopAt && stopped.count(i)))
                expect.push_back(i);
        ASSERT_EQ(rec.frames[f], expect) << "frame " << f + 1;
    }
    // 4 + 3 + 22 = 29 routines are gone, which leaves 271.
    EXPECT_EQ(world().routineCount(), kCount - stopped.size());
}

TEST_F(RoutineOrderTest, ARoutineStopsALaterOneDueInTheSameFrameAndStartsOneForTheNext) {
    auto a = host(), b = host();
    RoutineId later = 0;
    a->startRoutine(stopsAndStarts(rec, 1, later, *b));
    later = b->startRoutine(every(rec, 2, 0.1f));
    run(8);
    EXPECT_EQ(rec.frames[5], (std::vector<int>{1, -1})) << "the stopped one does not run; the new one's "
                                                           "first step runs inside its start, and only that";
    EXPECT_EQ(rec.frames[6], std::vector<int>{-1});
    EXPECT_EQ(rec.frames[7], std::vector<int>{-1});
    // The first routine has finished and the second was stopped, so the one started in between is
    // what remains.
    EXPECT_EQ(world().routineCount(), 1u);
}

TEST_F(RoutineOrderTest, ScaledAndRealtimeWaitsSideBySideUnderTimeScaleZero) {
    auto p = host();
    for (int i = 0; i < 8; ++i)
        p->startRoutine(i % 2 ? everyReal(rec, i, 0.1f) : every(rec, i, 0.1f));
    Time::setTimeScale(0);
    run(12);
    // Odd numbers wait in real time and wake every 6 frames; the even ones wait in scaled time,
    // which stands still.
    EXPECT_EQ(rec.frames[5], (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(rec.frames[11], (std::vector<int>{1, 3, 5, 7}));
    Time::setTimeScale(1);
    run(6);
    // Frame 18 is the third real wake-up and the sixth frame of scaled time, so all eight are due
    // together. They resume in start order, not grouped by clock.
    EXPECT_EQ(rec.frames[17], (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}))
        << "scaled time stood still for 12 frames";
}

TEST_F(RoutineOrderTest, StopByIdStillFindsRoutinesAfterFinishedOnesAreForgotten) {
    auto p = host();
    std::vector<RoutineId> keep;
    for (int i = 0; i < 200; ++i) {
        if (i % 4 == 0)
            keep.push_back(p->startRoutine(every(rec, i, 0.1f)));
        else
            p->startRoutine(once(rec, i, 0.1f));
    }
    run(6); // three quarters end here
    EXPECT_EQ(rec.frames[5].size(), 200u);
    EXPECT_EQ(world().routineCount(), 50u);
    // keep[k] is routine 4k, so even k stop 0, 8, 16 and so on. Routines 4, 12, up to 196 go on,
    // 25 of them. The ids must still match although 150 finished routines were dropped in between.
    for (size_t k = 0; k < keep.size(); k += 2)
        p->stopRoutine(keep[k]);
    run(6);
    std::vector<int> expect;
    for (int i = 4; i < 200; i += 8)
        expect.push_back(i);
    EXPECT_EQ(rec.frames[11], expect);
    EXPECT_EQ(world().routineCount(), 25u);
}
