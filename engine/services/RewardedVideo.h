#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Painter.h"
#include "engine/services/Signal.h"

namespace engine {

enum class VideoOutcome { Completed, Skipped };

// The rewarded-video service with our own local provider: no network, no real video. There is one completed
// and one skipped event for the whole game, each with (network, placement); every subscribed listener hears
// every video's outcome.
//
// The provider is one network ("Local") serving the placements the game starts it with, plus the default
// one. A video is ready for a placement it serves while that placement has a video to show (its fill, on
// until switched off) and no video is showing; another network or an unknown placement is never ready.
//
// In the window a shown video is a full-screen countdown ("Reward in 3…") that completes when it runs out or
// is skipped with the skip key (Escape). Without a window (the runner, tests) a shown video stays showing
// until it is resolved as completed or skipped (the runner's "video complete" and "video skip"). Outcomes
// reach listeners in the services' present phase, on the frame loop, never inside show() or resolve().
class RewardedVideo : public Overlay {
  public:
    enum class Presentation { Scripted, Countdown };
    static constexpr const char* kNetwork = "Local";
    static constexpr const char* kDefaultPlacement = "rewardedVideo";
    static constexpr float kCountdownSeconds = 3;

    using Event = Signal<const std::string&, const std::string&>; // (network, placement)

    explicit RewardedVideo(Presentation presentation) : presentation_(presentation) {}

    // Starts the provider with the placements it serves besides the default one; later calls change nothing.
    void initialise(std::string gameId, const std::vector<std::string>& placements = {});
    bool initialised() const { return initialised_; }
    const std::string& gameId() const { return gameId_; }
    bool servesPlacement(std::string_view placement) const;

    // An empty placement means the default one, an empty network ours.
    bool isReady(std::string_view placement = {}, std::string_view network = {}) const;
    // False, showing nothing, when not ready.
    bool show(std::string_view placement = {}, std::string_view network = {});
    bool showing() const { return showing_; }
    // The placement of the video showing, or of the last one shown.
    const std::string& placement() const { return placement_; }

    // Whether the network has a video for a placement (empty: for every placement). Stands in for a real
    // network's fill, so that "no video ready" can be played through.
    void setFill(bool on, std::string_view placement = {});
    bool hasFill(std::string_view placement) const;

    // Ends the video showing with the outcome at the next tick; false when none is showing.
    bool resolve(VideoOutcome o);

    Event& completed() { return completed_; }
    Event& skipped() { return skipped_; }

    // Advances a showing video by unscaled seconds; `skipPressed`: the skip key went down this frame.
    void tick(float dt, bool skipPressed);
    float countdownLeft() const { return left_; }
    std::string countdownText() const;

    int overlayOrder() const override { return 10000; }
    void drawOverlay(Painter& painter) override;

  private:
    std::string placementName(std::string_view placement) const;
    void finish(VideoOutcome o);

    Presentation presentation_;
    bool initialised_ = false;
    bool showing_ = false;
    bool freshlyShown_ = false;
    bool noFill_ = false;
    std::optional<VideoOutcome> resolved_;
    float left_ = 0;
    std::string gameId_, placement_;
    std::set<std::string, std::less<>> placements_{kDefaultPlacement};
    std::set<std::string, std::less<>> unfilled_;
    Event completed_, skipped_;
};

} // namespace engine
