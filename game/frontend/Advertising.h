#pragma once
#include <string>

namespace engine {
class RewardedVideo;
}

namespace game {

// The game's side of the rewarded-video service: its game id, its placements and the one network the daily
// reward asks for. The level rewards use the service's default placement and network.
struct Advertising {
    static constexpr const char* gameId = "brannok";
    static constexpr const char* homeScreenPlacement = "homeScreen";
    static constexpr const char* dailyRewardNetwork = "Local";

    static constexpr const char* completedLog = "Rewarded ad has completed. The user should be rewarded now.";
    static constexpr const char* skippedLog = "Rewarded ad was skipped. The user should NOT be rewarded.";

    // The service, or null in an engine without one.
    static engine::RewardedVideo* video();
    // Starts the advertising runtime unless it runs already.
    static void start();
};

} // namespace game
