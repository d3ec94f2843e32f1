#pragma once
#include "engine/services/Clock.h"

namespace engine {

// The computer's own time.
class WallClock : public Clock {
  public:
    TimePoint now() const override;
};

} // namespace engine
