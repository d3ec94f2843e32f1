#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

using TimePoint = std::chrono::system_clock::time_point;

// "Now" for the services (notification times, reward timers): the wall clock in the windowed game, a
// settable clock in the runner and the tests, so nothing there depends on the day it runs.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual TimePoint now() const = 0;

    // Times are saved as whole seconds since 1970 (the store has no 64-bit integer, so as text).
    static int64_t toEpochSeconds(TimePoint t) {
        return std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count();
    }
    // Clamped to the clock's range (about 1678 to 2262), so a damaged saved value cannot overflow it.
    static TimePoint fromEpochSeconds(int64_t s) {
        constexpr int64_t limit = 9'000'000'000;
        return TimePoint(std::chrono::seconds(s < -limit ? -limit : s > limit ? limit : s));
    }
};

} // namespace engine
