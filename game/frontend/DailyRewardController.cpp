/*
 * Pays Soul Points for watching a rewarded video and schedules a reminder for the next day. A
 * timer button click leads to ShowDailyRewardAds, which records a request and shows the video; the
 * completed event pays only if that request is pending, and the skipped event drops it. The
 * request is kept both in a field and in the save. Subscriptions last from onEnable to onDisable.
 */
#include "game/frontend/DailyRewardController.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflect.h"
#include "engine/services/Clock.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/TimerButtonService.h"
#include "engine/services/WallClock.h"
#include "engine/ui/Button.h"
#include "game/core/GameCalls.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/frontend/CollectiblesController.h"

namespace game {

ENGINE_REGISTER(DailyRewardController)

namespace {

constexpr int kDailyReward = 50;

constexpr const char* kChannelId = "channel_id";
constexpr const char* kChannelName = "Notifications Channel";
constexpr const char* kChannelDescription = "Reminder notifications";
constexpr int kChannelImportance = 3;
constexpr const char* kReminderTitle = "Daily Reward Ready!";
constexpr const char* kReminderText = "Come back and claim your reward!";
constexpr const char* kSmallIcon = "android_icon_small";
constexpr const char* kLargeIcon = "android_icon_large";
constexpr auto kReminderDelay = std::chrono::hours(24);

// Gives null both without an engine and without the service, so callers need a single test.
template <class T> T* service() {
    engine::Engine* e = engine::Engine::current();
    return e ? e->service<T>() : nullptr;
}

// Prefers the engine's clock service, and falls back to the wall clock so that a time is still
// available without it.
engine::TimePoint now() {
    if (const auto* clock = service<engine::Clock>()) return clock->now();
    return engine::WallClock().now();
}

// Asks for the same placement and network that ShowDailyRewardAds shows, so the button and the
// video agree.
bool videoReady() {
    auto* video = Advertising::video();
    return video && video->isReady(Advertising::homeScreenPlacement, Advertising::dailyRewardNetwork);
}

} // namespace

void DailyRewardController::awake() {
    Advertising::start();
    // Both values keep their defaults when the key is missing. Reading the request back lets one
    // that was saved as pending still be paid by this instance.
    if (Saves::hasKey(SaveKeys::soulPointsTotal)) soulPoints = Saves::getInt(SaveKeys::soulPointsTotal);
    if (Saves::hasKey(SaveKeys::dailyRewardAdsCheck))
        dailyRewardAdsCheck = Saves::getBool(SaveKeys::dailyRewardAdsCheck);
}

// The click listener is held only while enabled, like the video events, so a controller that is gone is
// never called.
void DailyRewardController::onEnable() {
    ads_.subscribe(self<DailyRewardController>(),
                   &DailyRewardController::RewardedAdDailyRewardCompletedHandler,
                   &DailyRewardController::RewardedAdSkippedHandler);
    if (auto* timers = service<engine::TimerButtonService>())
        clicks_ = timers->clicked().subscribe(self<DailyRewardController>(),
                                              &DailyRewardController::RewardButtonClicked);
}

void DailyRewardController::onDisable() {
    ads_.unsubscribe();
    if (auto* timers = service<engine::TimerButtonService>()) timers->clicked().unsubscribe(clicks_);
    // Forgets the old subscription id, so a later onDisable does not pass it again.
    clicks_ = 0;
}

// Clears the reminders already displayed, then registers the channel that sendReminder names when
// it sends.
void DailyRewardController::start() {
    auto* notifications = service<engine::LocalNotifications>();
    if (!notifications) return;
    notifications->clearDisplayed();
    notifications->registerChannel(kChannelId, kChannelName, kChannelDescription, kChannelImportance);
}

void DailyRewardController::update() {
    // Asked again on every update, because a video can become ready or stop being ready while the
    // screen is open.
    if (dailyRewardButton.alive()) dailyRewardButton->interactable = videoReady();
}

// Reacts only to the daily reward button with its time expired and a video ready; other timer
// buttons arrive through the same event. The reminder is sent on the click, whether or not the
// video is later completed.
void DailyRewardController::RewardButtonClicked(const std::string& button, bool timeExpired) {
    if (!timeExpired) return;
    if (button != kDailyRewardButton || !videoReady()) return;
    ShowDailyRewardAds();
    sendReminder();
}

void DailyRewardController::sendReminder() {
    auto* notifications = service<engine::LocalNotifications>();
    if (!notifications) return;
    auto send = [&] {
        return notifications->send(kReminderTitle, kReminderText, now() + kReminderDelay, kChannelId,
                                   kSmallIcon, kLargeIcon);
    };
    // Only the newest reminder may wait: an older one still scheduled is cancelled with the rest.
    const int id = send();
    // cancelAll also removes the reminder just sent, which is why it is sent a second time. The
    // result is one reminder, due 24 hours after that second send.
    if (notifications->status(id) == engine::LocalNotifications::kScheduled) {
        notifications->cancelAll();
        send();
    }
}

// Sets the field and the save together, so a restart sees the same request state.
void DailyRewardController::setRequest(bool pending) {
    dailyRewardAdsCheck = pending;
    Saves::setBool(SaveKeys::dailyRewardAdsCheck, pending);
}

void DailyRewardController::ShowDailyRewardAds() {
    // The request is recorded before the video is shown, since the completed handler pays nothing
    // without it.
    setRequest(true);
    if (auto* video = Advertising::video(); video && videoReady())
        video->show(Advertising::homeScreenPlacement, Advertising::dailyRewardNetwork);
}

void DailyRewardController::RewardedAdDailyRewardCompletedHandler(const std::string&, const std::string&) {
    // Video events also reach this handler for rewards requested elsewhere, so without a request
    // of its own it pays nothing.
    if (!dailyRewardAdsCheck) return;
    engine::Log::info(Advertising::completedLog);
    // The total and the cleared request land together: a crash between them must not pay twice.
    Saves::transaction([&] {
        Saves::addToInt(SaveKeys::soulPointsTotal, kDailyReward);
        Saves::setBool(SaveKeys::dailyRewardAdsCheck, false);
    });
    // Read back after the payment, so a total of 120 shows as 170 in the field and the header.
    soulPoints = Saves::getInt(SaveKeys::soulPointsTotal);
    CollectiblesController::showTotal(Currency::Soul, soulPoints);
    GameCalls::show(dailyRewardPanel, true);
    GameCalls::playUISound(UISounds::purchase);
    // The saved request was cleared in the transaction; this clears the field, so a second
    // completed event pays nothing.
    dailyRewardAdsCheck = false;
}

// A skipped video ends the request without payment, so a later completed event is ignored until a
// new request is made.
void DailyRewardController::RewardedAdSkippedHandler(const std::string&, const std::string&) {
    engine::Log::info(Advertising::skippedLog);
    setRequest(false);
}

void DailyRewardController::closeDailyRewardPanel() {
    GameCalls::show(dailyRewardPanel, false);
    GameCalls::playUISound(UISounds::close);
}

void DailyRewardController::reflect(engine::Reflector<DailyRewardController>& r) {
    r.field("dailyRewardButton", &DailyRewardController::dailyRewardButton)
        .field("dailyRewardPanel", &DailyRewardController::dailyRewardPanel)
        .field("soulPoints", &DailyRewardController::soulPoints)
        .field("dailyRewardAdsCheck", &DailyRewardController::dailyRewardAdsCheck)
        .method("ShowDailyRewardAds", &DailyRewardController::ShowDailyRewardAds)
        .method("closeDailyRewardPanel", &DailyRewardController::closeDailyRewardPanel);
}

} // namespace game
