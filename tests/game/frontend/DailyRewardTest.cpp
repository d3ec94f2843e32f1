// The store's daily reward: the timer button, the video, the saved request and the reminder.
#include <chrono>

#include "FrontendFixture.h"
#include "engine/core/Log.h"
#include "engine/services/Clock.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/TimerButton.h"
#include "engine/services/TimerButtonService.h"
#include "game/frontend/DailyRewardController.h"
#include "support/TempDir.h"

using game::DailyRewardController;

namespace {

constexpr const char* kButton = "Canvas/Daily Reward/Daily Reward Button";
constexpr const char* kPanel = "Canvas/Daily Reward/Daily Reward Panel";
// Saved flag for a reward that was asked for and not yet paid or skipped.
constexpr const char* kPending = "_dailyRewardAdsCheck";

class DailyRewardTest : public FrontendFixture {
  protected:
    // Starts the game without opening the store, so a test can write saved values before open
    // loads the scene that reads them.
    void SetUp() override { start(); }
    void open() {
        load("Store");
        frames(2);
    }
    template <class T> T& service() { return *host_->engine().service<T>(); }
    engine::RewardedVideo& video() { return service<engine::RewardedVideo>(); }
    engine::LocalNotifications& notifications() { return service<engine::LocalNotifications>(); }
    engine::TimePoint now() { return service<engine::Clock>().now(); }
    DailyRewardController& daily() { return component<DailyRewardController>("Canvas/Daily Reward"); }
    int soul() { return store().getInt("_soulPointsTotal"); }
    // The outcome arrives as an input command, and the frame after it lets the listeners act on
    // it.
    void watch(const char* outcome) {
        input(std::string("video ") + outcome);
        frames(1);
    }
    // Counts reminders still waiting; the full list can also hold delivered ones.
    int scheduled() {
        int n = 0;
        for (const auto& r : notifications().notifications())
            n += r.status == engine::LocalNotifications::kScheduled;
        return n;
    }
};

TEST_F(DailyRewardTest, AClickAfterTheWaitShowsTheVideoLeavesOneReminderAndTheVideoPays) {
    store().setInt("_soulPointsTotal", 30);
    open();
    EXPECT_TRUE(interactable(kButton));
    // Read before the click, since the reminder's 24 hours are counted from that moment.
    const auto clickedAt = now();
    click(kButton);
    EXPECT_TRUE(video().showing());
    EXPECT_EQ(video().placement(), "homeScreen");
    EXPECT_TRUE(store().getBool(kPending));
    ASSERT_EQ(notifications().notifications().size(), 1u) << "exactly one reminder waits";
    const auto& reminder = notifications().notifications().front();
    EXPECT_EQ(reminder.status, engine::LocalNotifications::kScheduled);
    EXPECT_EQ(reminder.title, "Daily Reward Ready!");
    EXPECT_EQ(reminder.text, "Come back and claim your reward!");
    EXPECT_EQ(reminder.channel, "channel_id");
    EXPECT_EQ(reminder.smallIcon, "android_icon_small");
    EXPECT_EQ(reminder.largeIcon, "android_icon_large");
    EXPECT_EQ(reminder.fireAt, clickedAt + std::chrono::hours(24));

    watch("complete");
    // The 30 saved before the scene opened plus a reward of 50.
    EXPECT_EQ(soul(), 80);
    EXPECT_EQ(daily().soulPoints, 80);
    EXPECT_FALSE(store().getBool(kPending));
    EXPECT_EQ(text("Canvas/Soul Points"), "80 Soul Points");
    EXPECT_TRUE(active(kPanel));
    EXPECT_EQ(plays("UIAudioManager/03 Purchase"), 1);
    EXPECT_NE(component<engine::TimerButton>(kButton).countdownText(), "00:00:00")
        << "the timer shows the wait";

    ASSERT_TRUE(video().show()); // a video no one asked for pays nothing
    watch("complete");
    EXPECT_EQ(soul(), 80);

    click(std::string(kPanel) + "/Close");
    EXPECT_FALSE(active(kPanel));
    EXPECT_EQ(plays("UIAudioManager/01 Close Click"), 1);
}

TEST_F(DailyRewardTest, ClicksThatMayNotAskDoNothingAndSendNothing) {
    open();
    click(kButton); // starts the wait
    watch("skip");
    EXPECT_FALSE(store().getBool(kPending)) << "a skip clears the saved request";
    EXPECT_EQ(soul(), 0);
    // Emptied here, so that the check further down shows that none of the refused clicks sent a
    // reminder.
    notifications().cancelAll();

    click(kButton); // before the wait has run out
    EXPECT_FALSE(video().showing());
    // 86400 s are 24 hours, so from here on a refusal cannot be due to the wait.
    input("clock 86400");
    frames(1);
    auto& timers = service<engine::TimerButtonService>();
    timers.clicked().emit("1", true); // the other timer button
    EXPECT_FALSE(video().showing());
    input("video fill off homeScreen");
    frames(1);
    EXPECT_FALSE(interactable(kButton)) << "inert while its placement has no video";
    EXPECT_TRUE(video().isReady()) << "the default placement is another";
    // The signal is sent directly, past the inert button, so the controller itself has to refuse
    // when its placement has no video.
    timers.clicked().emit("0", true);
    EXPECT_FALSE(video().showing());
    EXPECT_TRUE(notifications().notifications().empty());
    EXPECT_FALSE(store().getBool(kPending));

    input("video fill on homeScreen");
    frames(1);
    EXPECT_TRUE(interactable(kButton));
    click(kButton);
    EXPECT_TRUE(video().showing());
}

TEST_F(DailyRewardTest, EachClickLeavesOnlyTheNewestReminder) {
    open();
    click(kButton);
    watch("complete");
    // 90000 s are 25 hours, which is past both the wait and the time of the first reminder.
    input("clock 90000");
    frames(1);
    click(kButton);
    EXPECT_EQ(scheduled(), 1);
    // The total is checked as well as the scheduled count, so an old reminder left behind as
    // delivered would fail the test.
    ASSERT_EQ(notifications().notifications().size(), 1u);
    EXPECT_EQ(notifications().notifications().front().fireAt, now() + std::chrono::hours(24));
}

TEST_F(DailyRewardTest, ADisabledControllerHearsNoClicks) {
    open();
    daily().setEnabled(false);
    click(kButton);
    EXPECT_FALSE(video().showing());
    EXPECT_TRUE(notifications().notifications().empty());
    // Disabling takes the listener off the signal, which is why the click above had no effect;
    // enabling puts it back.
    EXPECT_EQ(service<engine::TimerButtonService>().clicked().size(), 0u);
    daily().setEnabled(true);
    // A day passes, so a wait begun by the first click cannot hold back the second.
    input("clock 86400");
    frames(1);
    click(kButton);
    EXPECT_TRUE(video().showing());
}

TEST_F(DailyRewardTest, APendingRequestSurvivesARestartAndTheNextVideoPaysIt) {
    // Both starts use this folder, so the second one finds what the first saved. As a local it is
    // destroyed at the end of the test body, ahead of the fixture's host_.
    TempDir data;
    start({}, data.path());
    open();
    click(kButton);
    ASSERT_TRUE(video().showing());
    start({}, data.path()); // the game closes while the video shows
    open();
    EXPECT_TRUE(daily().dailyRewardAdsCheck);
    // Shown directly and not by a click, so the payment can come just from the request saved
    // before the restart.
    ASSERT_TRUE(video().show());
    watch("complete");
    EXPECT_EQ(soul(), 50);
    EXPECT_FALSE(store().getBool(kPending));
    EXPECT_EQ(notifications().notifications().size(), 1u) << "the reminder was kept too";
    host_.reset(); // before the folder goes
}

TEST_F(DailyRewardTest, ShownRemindersAreClearedWhenTheSceneStartsAndTheChannelIsRegistered) {
    open();
    ASSERT_EQ(notifications().channels().size(), 1u);
    const auto& channel = notifications().channels().front();
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.name, "Notifications Channel");
    EXPECT_EQ(channel.description, "Reminder notifications");
    EXPECT_EQ(channel.importance, 3);
    click(kButton);
    watch("complete");
    // One second past the 24 hours, so the reminder has fired and is listed as delivered.
    input("clock 86401");
    frames(2);
    ASSERT_EQ(notifications().notifications().front().status, engine::LocalNotifications::kDelivered);
    // Loading the store again runs the scene's start, which clears the delivered reminder.
    open();
    EXPECT_TRUE(notifications().notifications().empty());
}

} // namespace
