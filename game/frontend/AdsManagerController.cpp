#include "game/frontend/AdsManagerController.h"

#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameCalls.h"
#include "game/core/level/LevelManager.h"
#include "game/frontend/LevelRewardController.h"

namespace game {

ENGINE_REGISTER(AdsManagerController)

void AdsManagerController::awake() {
    instanceAdsManagerController = self<AdsManagerController>();
    Advertising::start();
}

void AdsManagerController::onEnable() {
    ads_.subscribe(self<AdsManagerController>(), &AdsManagerController::RewardedAdCompletedHandler,
                   &AdsManagerController::RewardedAdSkippedHandler);
}

void AdsManagerController::onDisable() {
    ads_.unsubscribe();
}

void AdsManagerController::update() {
    if (lastCheckpointButton.alive()) lastCheckpointButton->interactable = true;
    if (lastCheckpointText.alive()) lastCheckpointText->text = "Last Checkpoint";
    GameCalls::show(adsOnImage, false);
    GameCalls::show(adsOffImage, true);
}

bool AdsManagerController::requestPending() {
    // A listener that is gone keeps the value it last had, as every published instance does.
    const auto& ads = instanceAdsManagerController;
    return !ads.empty() && ads->lastCheckpointAdsCheck;
}

void AdsManagerController::respawn() {
    LevelManager::instance.call(&LevelManager::RespawnPlayer);
    lastCheckpointAdsCheck = false;
}

void AdsManagerController::ShowRewardedAds() {
    lastCheckpointAdsCheck = true;
    if (!LevelRewardController::requestPending()) respawn();
}

void AdsManagerController::RewardedAdCompletedHandler(const std::string&, const std::string&) {
    if (!lastCheckpointAdsCheck || LevelRewardController::requestPending()) return;
    engine::Log::info(Advertising::completedLog);
    respawn();
}

void AdsManagerController::RewardedAdSkippedHandler(const std::string&, const std::string&) {
    engine::Log::info(Advertising::skippedLog);
    lastCheckpointAdsCheck = false;
}

void AdsManagerController::reflect(engine::Reflector<AdsManagerController>& r) {
    r.field("lastCheckpointButton", &AdsManagerController::lastCheckpointButton)
        .field("lastCheckpointText", &AdsManagerController::lastCheckpointText)
        .field("adsOnImage", &AdsManagerController::adsOnImage)
        .field("adsOffImage", &AdsManagerController::adsOffImage)
        .field("lastCheckpointAdsCheck", &AdsManagerController::lastCheckpointAdsCheck)
        .method("ShowRewardedAds", &AdsManagerController::ShowRewardedAds);
}

} // namespace game
