/*
 * Pays a level's reward when a rewarded video completes. ShowLevelRewardAds() records a request in
 * levelRewardCheck, and the video's outcome arrives later through the two handlers subscribed in
 * onEnable(). Completion saves the payment, then updates the button, the HUD and the panel; a skip
 * only drops the request. The active scene's name selects both the paid flag and its save key, so
 * outside the known levels nothing is paid. awake() restores the flag from the save.
 */
#include "game/frontend/LevelRewardController.h"

#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/services/RewardedVideo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameCalls.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/core/presentation/UIController.h"
#include "game/frontend/AdsManagerController.h"
#include "game/frontend/Currency.h"

namespace game {

ENGINE_REGISTER(LevelRewardController)

namespace {

// Pairs a flag's reflected name with its member. An entry's position in the table is its level
// index, so reordering entries would credit the wrong level.
struct LevelFlag {
    const char* field;
    bool LevelRewardController::*flag;
};
// In the order of SaveKeys::levels.
constexpr std::array<LevelFlag, 25> kLevelFlags = {{
    {"c11Reward", &LevelRewardController::c11Reward}, {"c12Reward", &LevelRewardController::c12Reward},
    {"c13Reward", &LevelRewardController::c13Reward}, {"c21Reward", &LevelRewardController::c21Reward},
    {"c22Reward", &LevelRewardController::c22Reward}, {"c23Reward", &LevelRewardController::c23Reward},
    {"c31Reward", &LevelRewardController::c31Reward}, {"c32Reward", &LevelRewardController::c32Reward},
    {"c33Reward", &LevelRewardController::c33Reward}, {"c41Reward", &LevelRewardController::c41Reward},
    {"c42Reward", &LevelRewardController::c42Reward}, {"c43Reward", &LevelRewardController::c43Reward},
    {"c51Reward", &LevelRewardController::c51Reward}, {"c52Reward", &LevelRewardController::c52Reward},
    {"c53Reward", &LevelRewardController::c53Reward}, {"c61Reward", &LevelRewardController::c61Reward},
    {"c62Reward", &LevelRewardController::c62Reward}, {"c63Reward", &LevelRewardController::c63Reward},
    {"c71Reward", &LevelRewardController::c71Reward}, {"c72Reward", &LevelRewardController::c72Reward},
    {"c73Reward", &LevelRewardController::c73Reward}, {"c81Reward", &LevelRewardController::c81Reward},
    {"c82Reward", &LevelRewardController::c82Reward}, {"c83Reward", &LevelRewardController::c83Reward},
    {"c9Reward", &LevelRewardController::c9Reward},
}};

constexpr int kLevelReward = 50;
constexpr const char* kAcquired = "Reward Acquired";

// Gives an empty name when no engine is current, instead of dereferencing null.
std::string activeScene() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->scenes().activeSceneName() : std::string();
}

} // namespace

// Goes from scene name to level index to member: index 3 gives c21Reward. The negative index is
// handled before the cast to size_t, which would otherwise turn it into a huge subscript.
bool* LevelRewardController::activeLevelFlag() {
    const int level = SaveKeys::levelIndex(activeScene());
    return level < 0 ? nullptr : &(this->*kLevelFlags[static_cast<size_t>(level)].flag);
}

void LevelRewardController::showAcquired() {
    if (levelRewardButton.alive()) levelRewardButton->interactable = false;
    if (levelRewardText.alive()) levelRewardText->text = kAcquired;
}

void LevelRewardController::awake() {
    instanceLevelRewardController = self<LevelRewardController>();
    Advertising::start();
    if (Saves::hasKey(SaveKeys::soulPointsTotal)) soulPoints = Saves::getInt(SaveKeys::soulPointsTotal);
    bool* paid = activeLevelFlag();
    // With no saved key the flag and the button keep the state they were set up with; a saved
    // false overwrites the flag but leaves the button usable.
    const std::string key = SaveKeys::advertisementReward(activeScene());
    if (!paid || !Saves::hasKey(key)) return;
    *paid = Saves::getBool(key);
    if (*paid) showAcquired();
}

void LevelRewardController::onEnable() {
    // Subscribed on enable and dropped on disable, so the handlers are tied to the time this
    // component is enabled.
    ads_.subscribe(self<LevelRewardController>(),
                   &LevelRewardController::RewardedAdCompletedHandlerLevelReward,
                   &LevelRewardController::RewardedAdSkippedHandlerLevelReward);
}

void LevelRewardController::onDisable() {
    ads_.unsubscribe();
}

void LevelRewardController::update() {
    // Repeated each frame, so a paid button is switched off again even if something else has
    // enabled it since awake().
    if (const bool* paid = activeLevelFlag(); paid && *paid && levelRewardButton.alive())
        levelRewardButton->interactable = false;
}

bool LevelRewardController::requestPending() {
    const auto& reward = instanceLevelRewardController;
    return !reward.empty() && reward->levelRewardCheck;
}

void LevelRewardController::ShowLevelRewardAds() {
    // Set before show(), so the request is already on record whenever the completion is reported.
    levelRewardCheck = true;
    // With no video ready the request waits: a later press, or any video completed meanwhile, pays it.
    if (auto* video = Advertising::video(); video && video->isReady()) video->show();
}

void LevelRewardController::closeLevelRewardPanel() {
    GameCalls::show(levelEndRewardPanel, false);
}

void LevelRewardController::RewardedAdCompletedHandlerLevelReward(const std::string&, const std::string&) {
    // The handler ignores which placement finished, so the request flags decide who is paid. While
    // AdsManagerController has a request waiting this one steps back, and levelRewardCheck stays
    // set for a later video.
    if (!levelRewardCheck || AdsManagerController::requestPending()) return;
    bool* paid = activeLevelFlag();
    if (!paid) return;
    *paid = true;
    // The flag and the total land together: a crash between them must neither pay twice nor lose the flag.
    Saves::transaction([&] {
        Saves::setBool(SaveKeys::advertisementReward(activeScene()), true);
        // Adds to the stored total rather than to soulPoints, which was read in awake() and may be
        // out of date: a stored 120 becomes 170.
        Saves::addToInt(SaveKeys::soulPointsTotal, kLevelReward);
    });
    // Read back after the transaction, so the field and the HUD text show the saved total.
    soulPoints = Saves::getInt(SaveKeys::soulPointsTotal);
    // The HUD shows the run's count again from the next frame; the reward panel says what was paid.
    if (const auto& hud = UIController::instance; hud.alive() && hud->soulPointsTotal.alive())
        hud->soulPointsTotal->text = totalText(Currency::Soul, soulPoints);
    showAcquired();
    levelRewardCheck = false;
    GameCalls::show(levelEndRewardPanel, true);
    GameCalls::playSound(Sounds::objectiveGained);
}

void LevelRewardController::RewardedAdSkippedHandlerLevelReward(const std::string&, const std::string&) {
    engine::Log::info(Advertising::skippedLog);
    // A skipped video cancels the request; left set, it would be paid by the next video completed
    // for some other purpose.
    levelRewardCheck = false;
}

void LevelRewardController::reflect(engine::Reflector<LevelRewardController>& r) {
    r.field("levelRewardButton", &LevelRewardController::levelRewardButton)
        .field("levelRewardText", &LevelRewardController::levelRewardText);
    // The flags are registered from the lookup table, so a level added there is reflected as well.
    for (const auto& f : kLevelFlags)
        r.field(f.field, f.flag);
    r.field("soulPoints", &LevelRewardController::soulPoints)
        .field("levelRewardCheck", &LevelRewardController::levelRewardCheck)
        .field("levelEndRewardPanel", &LevelRewardController::levelEndRewardPanel)
        .method("ShowLevelRewardAds", &LevelRewardController::ShowLevelRewardAds)
        .method("closeLevelRewardPanel", &LevelRewardController::closeLevelRewardPanel);
}

} // namespace game
