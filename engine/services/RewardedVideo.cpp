/*
 * Runs one video at a time as a small state machine: show() starts it, tick() moves it on each
 * frame, and finish() ends it and emits the outcome. isReady() gates show() by combining
 * initialisation, the network name, the served placements and the fill switches. resolve() just
 * records an outcome for the next tick() to act on, so a video ends through tick() alone. The
 * overlay reads the same countdown that tick() lowers.
 */
#include "engine/services/RewardedVideo.h"

#include <cmath>

namespace engine {

void RewardedVideo::initialise(std::string gameId, const std::vector<std::string>& placements) {
    if (initialised_) return;
    initialised_ = true;
    gameId_ = std::move(gameId);
    // An empty name is left out because placementName() turns it into the default one before each
    // lookup, so such an entry could never match.
    for (const auto& p : placements)
        if (!p.empty()) placements_.insert(p);
}

std::string RewardedVideo::placementName(std::string_view placement) const {
    return placement.empty() ? std::string(kDefaultPlacement) : std::string(placement);
}

bool RewardedVideo::servesPlacement(std::string_view placement) const {
    return placements_.count(placementName(placement)) > 0;
}

bool RewardedVideo::hasFill(std::string_view placement) const {
    return servesPlacement(placement) && !noFill_ && unfilled_.count(placementName(placement)) == 0;
}

void RewardedVideo::setFill(bool on, std::string_view placement) {
    if (placement.empty()) {
        // noFill_ overrides the per-placement set in hasFill(); switching everything on also
        // forgets the placements that were switched off one by one.
        noFill_ = !on;
        if (on) unfilled_.clear();
    } else if (on) {
        unfilled_.erase(std::string(placement));
    } else {
        unfilled_.insert(std::string(placement));
    }
}

bool RewardedVideo::isReady(std::string_view placement, std::string_view network) const {
    return initialised_ && !showing_ && (network.empty() || network == kNetwork) && hasFill(placement);
}

bool RewardedVideo::show(std::string_view placement, std::string_view network) {
    if (!isReady(placement, network)) return false;
    showing_ = true;
    freshlyShown_ = true;
    resolved_.reset();
    placement_ = placementName(placement);
    // The zero does not end a Scripted video, since tick() returns before it looks at the
    // countdown.
    left_ = presentation_ == Presentation::Countdown ? kCountdownSeconds : 0;
    return true;
}

bool RewardedVideo::resolve(VideoOutcome o) {
    if (!showing_) return false;
    resolved_ = o;
    return true;
}

void RewardedVideo::tick(float dt, bool skipPressed) {
    if (!showing_) return;
    // Checked before the presentation and the first-frame test, so a recorded outcome ends the
    // video in either presentation, even on the frame that showed it.
    if (resolved_) {
        finish(*resolved_);
        return;
    }
    if (presentation_ == Presentation::Scripted) return;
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
    resolved_.reset();
    left_ = 0;
    // Copies, because a listener that calls show() rewrites placement_ while later listeners are
    // still to receive this video's name.
    const std::string network = kNetwork, placement = placement_;
    (o == VideoOutcome::Completed ? completed_ : skipped_).emit(network, placement);
}

std::string RewardedVideo::countdownText() const {
    // Rounds up, so 2.1 seconds left reads 3 and 0.4 reads 1; the lower bound keeps the text from
    // reaching 0.
    const int seconds = std::max(1, static_cast<int>(std::ceil(left_)));
    return "Reward in " + std::to_string(seconds) + "\u2026";
}

void RewardedVideo::drawOverlay(Painter& painter) {
    if (!showing_) return;
    const float w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    // Text sizes are given for a height of 1080: at 720 the factor is 0.667 and size 96 becomes
    // 64.
    const float s = h / 1080.0f;
    painter.fillRect({0, 0, w, h}, {0, 0, 0, 0.92f});
    painter.drawText(countdownText(), {0, h * 0.35f, w, h * 0.2f}, 96 * s, {1, 1, 1, 1}, TextAlign::Center);
    painter.drawText("Press Escape to skip (no reward)", {0, h * 0.6f, w, h * 0.08f}, 36 * s,
                     {0.75f, 0.75f, 0.75f, 1}, TextAlign::Center);
}

} // namespace engine
