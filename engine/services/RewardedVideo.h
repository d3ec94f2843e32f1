#pragma once
#include <string>
#include <string_view>

#include "engine/render/Painter.h"
#include "engine/services/Signal.h"

namespace engine {

enum class VideoOutcome { Completed, Skipped };

// The rewarded-video service with our own local provider: no network, no real video. There is one completed
// and one skipped event for the whole game, each with (network, placement); every subscribed listener hears
// every video's outcome.
//
// In the window a shown video is a full-screen countdown ("Reward in 3…") that completes when it runs out or
// is skipped with the skip key (Escape). Without a window (the runner, tests) it resolves on the first tick
// after show: the services system ticks in the present phase, so a video shown during a frame ends in that
// frame's present phase, one shown outside a frame in the next frame's. Either way outcomes reach listeners
// on the frame loop, never inside show().
class RewardedVideo : public Overlay {
  public:
    enum class Presentation { Immediate, Countdown };
    static constexpr const char* kNetwork = "Local";
    static constexpr const char* kDefaultPlacement = "rewardedVideo";
    static constexpr float kCountdownSeconds = 3;

    using Event = Signal<const std::string&, const std::string&>; // (network, placement)

    explicit RewardedVideo(Presentation presentation) : presentation_(presentation) {}

    // Starts the provider; later calls change nothing.
    void initialise(std::string gameId);
    bool initialised() const { return initialised_; }
    const std::string& gameId() const { return gameId_; }

    // An empty placement means the default one, an empty network ours. Ready once initialised and while no
    // video is showing; a network other than ours is never ready.
    bool isReady(std::string_view placement = {}, std::string_view network = {}) const;
    // False, showing nothing, when not ready.
    bool show(std::string_view placement = {}, std::string_view network = {});
    bool showing() const { return showing_; }
    // The placement of the video showing, or of the last one shown.
    const std::string& placement() const { return placement_; }

    Event& completed() { return completed_; }
    Event& skipped() { return skipped_; }

    // What an immediate video ends with (tests of the skip path); completed by default.
    void setImmediateOutcome(VideoOutcome o) { immediateOutcome_ = o; }

    // Advances a showing video by unscaled seconds; `skipPressed`: the skip key went down this frame.
    void tick(float dt, bool skipPressed);
    float countdownLeft() const { return left_; }
    std::string countdownText() const;

    int overlayOrder() const override { return 10000; }
    void drawOverlay(Painter& painter) override;

  private:
    void finish(VideoOutcome o);

    Presentation presentation_;
    VideoOutcome immediateOutcome_ = VideoOutcome::Completed;
    bool initialised_ = false;
    bool showing_ = false;
    bool freshlyShown_ = false;
    float left_ = 0;
    std::string gameId_, placement_;
    Event completed_, skipped_;
};

} // namespace engine
