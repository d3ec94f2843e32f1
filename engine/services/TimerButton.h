#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Reflect.h"
#include "engine/services/Clock.h"
#include "engine/ui/Text.h"

namespace engine {

// A reward button with a countdown: each click is reported to the TimerButtonService with the button's
// identity and whether its timer has run out; a click after the run-out starts the next wait. The time the
// wait ends is kept in the store per identity ("#timerButton/<identity>"), so it survives a restart; a button
// that never waited has run out. Sits beside a UI Button whose click calls "click" by name; a countdown
// label, when set, shows the time left every frame.
class TimerButton : public Behaviour {
    ENGINE_BEHAVIOUR(TimerButton, Behaviour)
  public:
    std::string identity;
    int waitSeconds = 24 * 60 * 60;
    Handle<Text> countdownLabel;

    void update() override;

    void click();
    bool timerRunOut() const;
    // Whole seconds left, rounded up; 0 once run out.
    int64_t remainingSeconds() const;
    // "hh:mm:ss" of the time left ("00:00:00" once run out).
    std::string countdownText() const;
    static std::string formatCountdown(int64_t seconds);

    std::optional<TimePoint> target() const;
    // Sets (and saves) when the wait ends.
    void setTarget(TimePoint t);
    // Starts a full wait from now.
    void restart();
    std::string storeKey() const { return "#timerButton/" + identity; }

    static void reflect(Reflector<TimerButton>& r);

  private:
    TimePoint now() const;

    std::optional<TimePoint> unsaved_; // only without a store (a bare engine)
};

} // namespace engine
