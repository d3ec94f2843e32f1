#pragma once
#include <string>

#include "engine/services/Signal.h"
#include "game/GameTypes.h"
#include "game/frontend/AdSubscription.h"

namespace game {

// Once a day a rewarded video for 50 Soul Points: the timer button reports its clicks here; a click after
// its wait has run out shows the video and schedules a reminder for the same time the next day. The request
// is saved, so one interrupted by closing the game is paid by the next completed video.
class DailyRewardController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DailyRewardController, engine::Behaviour)
  public:
    static constexpr const char* kDailyRewardButton = "0";

    Handle<engine::Button> dailyRewardButton;
    Handle<Object> dailyRewardPanel;
    int soulPoints = 0;
    bool dailyRewardAdsCheck = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;

    void RewardButtonClicked(const std::string& button, bool timeExpired);
    void ShowDailyRewardAds();
    void closeDailyRewardPanel();
    void RewardedAdDailyRewardCompletedHandler(const std::string& network, const std::string& placement);
    void RewardedAdSkippedHandler(const std::string& network, const std::string& placement);

    static void reflect(engine::Reflector<DailyRewardController>& r);

  private:
    void setRequest(bool pending);
    void sendReminder();

    AdSubscription ads_;
    engine::SubscriptionId clicks_ = 0;
};

} // namespace game
