#pragma once
#include <string>

#include "game/GameTypes.h"
#include "game/frontend/AdSubscription.h"

namespace game {

// The dead panel's "Last Checkpoint": advertisements are removed for the player, so it respawns the hero at
// once. It still listens to the rewarded video like every reward, paying only a request of its own.
class AdsManagerController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(AdsManagerController, engine::Behaviour)
  public:
    static inline Published<AdsManagerController> instanceAdsManagerController;

    Handle<engine::Button> lastCheckpointButton;
    Handle<engine::Text> lastCheckpointText;
    Handle<Object> adsOnImage, adsOffImage;
    bool lastCheckpointAdsCheck = false;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

    void ShowRewardedAds();
    void RewardedAdCompletedHandler(const std::string& network, const std::string& placement);
    void RewardedAdSkippedHandler(const std::string& network, const std::string& placement);

    // A respawn request is waiting (false in a scene without this listener).
    static bool requestPending();

    static void reflect(engine::Reflector<AdsManagerController>& r);

  private:
    void respawn();

    AdSubscription ads_;
};

} // namespace game
