/*
 * Moves the held time by fractional seconds, truncated to the system clock's ticks.
 */
#include "engine/services/ManualClock.h"

namespace engine {

void ManualClock::advance(double seconds) {
    now_ += std::chrono::duration_cast<TimePoint::duration>(std::chrono::duration<double>(seconds));
}

} // namespace engine
