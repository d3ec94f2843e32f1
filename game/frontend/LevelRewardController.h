#pragma once
#include <string>

#include "game/GameTypes.h"
#include "game/frontend/AdSubscription.h"

namespace game {

// The level-end panel's reward button: a watched video pays 50 Soul Points once per level.
class LevelRewardController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(LevelRewardController, engine::Behaviour)
  public:
    static inline Published<LevelRewardController> instanceLevelRewardController;

    Handle<engine::Button> levelRewardButton;
    Handle<engine::Text> levelRewardText;
    // Whether each level's reward has been paid, in level order ("Chapter 1-1" ... "Chapter 9").
    bool c11Reward = false, c12Reward = false, c13Reward = false, c21Reward = false, c22Reward = false,
         c23Reward = false, c31Reward = false, c32Reward = false, c33Reward = false, c41Reward = false,
         c42Reward = false, c43Reward = false, c51Reward = false, c52Reward = false, c53Reward = false,
         c61Reward = false, c62Reward = false, c63Reward = false, c71Reward = false, c72Reward = false,
         c73Reward = false, c81Reward = false, c82Reward = false, c83Reward = false, c9Reward = false;
    int soulPoints = 0;
    bool levelRewardCheck = false;
    Handle<Object> levelEndRewardPanel;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void ShowLevelRewardAds();
    void closeLevelRewardPanel();
    void RewardedAdCompletedHandlerLevelReward(const std::string& network, const std::string& placement);
    void RewardedAdSkippedHandlerLevelReward(const std::string& network, const std::string& placement);

    // A level-reward request is waiting (false in a scene without this listener).
    static bool requestPending();

    static void reflect(engine::Reflector<LevelRewardController>& r);

  private:
    // The paid flag of the active scene, or null outside the 25 levels.
    bool* activeLevelFlag();
    void showAcquired();

    AdSubscription ads_;
};

} // namespace game
