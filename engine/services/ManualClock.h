#pragma once
#include "engine/services/Clock.h"

namespace engine {

// A clock that moves only when told: the runner advances it by each frame's unscaled time, tests set it.
class ManualClock : public Clock {
  public:
    // Where the runner's clock starts: 2024-01-01 00:00:00 UTC, the same on every run.
    static TimePoint runnerStart() { return fromEpochSeconds(1704067200); }

    explicit ManualClock(TimePoint start = runnerStart()) : now_(start) {}
    TimePoint now() const override { return now_; }
    void set(TimePoint t) { now_ = t; }
    void advance(double seconds);

  private:
    TimePoint now_;
};

} // namespace engine
