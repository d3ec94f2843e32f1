/*
 * Answers the Clock interface with the system's wall time, read afresh on each call.
 */
#include "engine/services/WallClock.h"

namespace engine {

TimePoint WallClock::now() const {
    return std::chrono::system_clock::now();
}

} // namespace engine
