/*
 * Stores just the moment a wait ends and works out the rest from it on demand: the time left is
 * target() minus now(), and run out means that nothing is left. No counter is lowered per frame;
 * update() merely refreshes the label. click() reads that state, starts the next wait if the last
 * is over, and reports to the shared service.
 */
#include "engine/services/TimerButton.h"

#include <charconv>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/services/TimerButtonService.h"
#include "engine/services/WallClock.h"
#include "engine/store/Store.h"

namespace engine {

ENGINE_REGISTER(TimerButton)

void TimerButton::reflect(Reflector<TimerButton>& r) {
    r.field("identity", &TimerButton::identity).required();
    r.field("waitSeconds", &TimerButton::waitSeconds);
    r.field("countdownLabel", &TimerButton::countdownLabel);
    r.property("timerRunOut", [](const TimerButton& b) { return b.timerRunOut(); });
    r.property("countdown", [](const TimerButton& b) { return b.countdownText(); });
    r.method("click", &TimerButton::click);
}

namespace {
Store* store() {
    Engine* e = Engine::current();
    return e ? e->service<Store>() : nullptr;
}
} // namespace

// Uses the engine's clock, so a headless run follows the manual time; without an engine or a Clock
// service it reads the wall clock.
TimePoint TimerButton::now() const {
    Engine* e = Engine::current();
    if (const Clock* c = e ? e->service<Clock>() : nullptr) return c->now();
    return WallClock().now();
}

// Read from the store each time (its cache answers), so buttons sharing an identity agree.
std::optional<TimePoint> TimerButton::target() const {
    Store* s = store();
    if (!s) return unsaved_;
    // Anything but a string under the key counts as never having waited, so the button has run
    // out.
    if (s->typeOf(storeKey()) != StoreType::String) return std::nullopt;
    const std::string text = s->getString(storeKey());
    int64_t seconds = 0;
    // The whole text must be one number: "120x" stops at the x and is rejected, as is a number too
    // large for 64 bits.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // A damaged value counts as no wait at all rather than one that never ends.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Clock::fromEpochSeconds(seconds);
}

void TimerButton::setTarget(TimePoint t) {
    if (Store* s = store())
        s->setString(storeKey(), std::to_string(Clock::toEpochSeconds(t)));
    else
        unsaved_ = t;
}

void TimerButton::restart() {
    // A zero or negative wait ends now, so the timer has run out again at once.
    setTarget(now() + std::chrono::seconds(waitSeconds > 0 ? waitSeconds : 0));
}

int64_t TimerButton::remainingSeconds() const {
    const auto t = target();
    if (!t) return 0;
    const auto left = *t - now();
    if (left <= TimePoint::duration::zero()) return 0;
    // Rounding up keeps 0.2 seconds left at 1, so timerRunOut() does not turn true before the
    // target is reached.
    return std::chrono::ceil<std::chrono::seconds>(left).count();
}

bool TimerButton::timerRunOut() const {
    return remainingSeconds() == 0;
}

// Hours do not wrap into days: 90061 seconds gives "25:01:01".
std::string TimerButton::formatCountdown(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return buf;
}

std::string TimerButton::countdownText() const {
    return formatCountdown(remainingSeconds());
}

void TimerButton::update() {
    if (countdownLabel.alive()) countdownLabel->text = countdownText();
}

void TimerButton::click() {
    // Read before restart(), which sets a new target and would turn the reported value false. An
    // early click is reported too, but leaves the running wait as it is.
    const bool runOut = timerRunOut();
    if (runOut) restart();
    const std::string id = identity; // a listener may change or remove this button
    Engine* e = Engine::current();
    if (auto* service = e ? e->service<TimerButtonService>() : nullptr) service->clicked().emit(id, runOut);
}

} // namespace engine
