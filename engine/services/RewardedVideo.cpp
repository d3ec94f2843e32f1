#include "engine/services/RewardedVideo.h"

#include <cmath>

namespace engine {

void RewardedVideo::initialise(std::string gameId) {
    if (initialised_) return;
    initialised_ = true;
    gameId_ = std::move(gameId);
}

bool RewardedVideo::isReady(std::string_view placement, std::string_view network) const {
    return initialised_ && !showing_ && (network.empty() || network == kNetwork);
}

bool RewardedVideo::show(std::string_view placement, std::string_view network) {
    if (!isReady(placement, network)) return false;
    showing_ = true;
    freshlyShown_ = true;
    placement_ = placement.empty() ? std::string(kDefaultPlacement) : std::string(placement);
    left_ = presentation_ == Presentation::Countdown ? kCountdownSeconds : 0;
    return true;
}

void RewardedVideo::tick(float dt, bool skipPressed) {
    if (!showing_) return;
    if (presentation_ == Presentation::Immediate) {
        finish(immediateOutcome_);
        return;
    }
    // The frame that showed the video neither counts down nor takes the key that may have opened it.
    if (freshlyShown_) {
        freshlyShown_ = false;
        return;
    }
    if (skipPressed) {
        finish(VideoOutcome::Skipped);
        return;
    }
    left_ -= dt;
    if (left_ <= 0) finish(VideoOutcome::Completed);
}

void RewardedVideo::finish(VideoOutcome o) {
    // Ready again before the listeners run, so one of them may ask for the next video at once.
    showing_ = false;
    freshlyShown_ = false;
    left_ = 0;
    const std::string network = kNetwork, placement = placement_;
    (o == VideoOutcome::Completed ? completed_ : skipped_).emit(network, placement);
}

std::string RewardedVideo::countdownText() const {
    const int seconds = std::max(1, static_cast<int>(std::ceil(left_)));
    return "Reward in " + std::to_string(seconds) + "\u2026";
}

void RewardedVideo::drawOverlay(Painter& painter) {
    if (!showing_) return;
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    const float s = h / 1080.0f;
    painter.fillRect({0, 0, w, h}, {0, 0, 0, 0.92f});
    painter.drawText(countdownText(), {0, h * 0.35f, w, h * 0.2f}, 96 * s, {1, 1, 1, 1}, TextAlign::Center);
    painter.drawText("Press Escape to skip (no reward)", {0, h * 0.6f, w, h * 0.08f}, 36 * s,
                     {0.75f, 0.75f, 0.75f, 1}, TextAlign::Center);
}

} // namespace engine
