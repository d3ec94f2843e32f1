#pragma once
#include <string>

#include "engine/services/Signal.h"

namespace engine {

// Where the reward timer buttons report their clicks: one listener list for every timer button, each click
// carrying the button's identity and whether its timer had run out.
class TimerButtonService {
  public:
    using Event = Signal<const std::string&, bool>; // (identity, timer run out)
    Event& clicked() { return clicked_; }

  private:
    Event clicked_;
};

} // namespace engine
