/*
 * Follows local notifications from sending through saving, falling due, display and cancelling.
 * The service keeps its channels, items and next id in a store, and compares firing times with a
 * clock that the tests move by hand. Nothing is delivered as time passes; poll() looks for due
 * items and hands them to the presenter. Tests about saving close the store and open it again,
 * while the others keep it in memory. The last test looks up icon files through the services
 * system instead.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/ManualClock.h"
#include "engine/services/ServicesSystem.h"
#include "engine/store/Store.h"
#include "support/TempDir.h"

using namespace engine;
using namespace std::chrono_literals;

class LocalNotificationsTest : public ::testing::Test {
  protected:
    // The log is shared by all tests, so it is emptied for those that count its lines.
    void SetUp() override { Log::clear(); }
    std::unique_ptr<Store> openStore() {
        std::string report;
        auto s = Store::open(dir_.file("store.db"), &report);
        EXPECT_TRUE(s) << report;
        return s;
    }
    // The service gets a plain pointer to the store. Callers declare the store first, so that the
    // service is destroyed before it.
    std::unique_ptr<LocalNotifications> service(Store& store) {
        auto n = std::make_unique<LocalNotifications>(&store, clock_);
        n->registerChannel("channel_id", "Notifications Channel", "Reminder notifications", 3);
        return n;
    }
    TempDir dir_;
    std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
};

TEST_F(LocalNotificationsTest, StatusSurvivesReopeningTheStoreAndCancelAllClearsIt) {
    int id = 0;
    {
        // The inner scope closes the service and the store, so the next block can see only what
        // was saved.
        auto store = openStore();
        auto n = service(*store);
        id = n->send("Daily Reward Ready!", "Come back and claim your reward!", clock_->now() + 24h,
                     "channel_id", "android_icon_small", "android_icon_large");
        EXPECT_GT(id, 0);
        EXPECT_EQ(n->status(id), LocalNotifications::kScheduled);
    }
    int second = 0;
    {
        auto store = openStore();
        // Built directly because service() would register the channel again and hide whether it
        // had been saved.
        LocalNotifications n(store.get(), clock_);
        EXPECT_EQ(n.status(id), LocalNotifications::kScheduled);
        ASSERT_EQ(n.notifications().size(), 1u);
        EXPECT_EQ(n.notifications()[0].title, "Daily Reward Ready!");
        EXPECT_EQ(n.notifications()[0].smallIcon, "android_icon_small");
        EXPECT_EQ(n.notifications()[0].largeIcon, "android_icon_large");
        // The expected time goes through epoch seconds and back, so the comparison is no finer
        // than epoch seconds can express.
        EXPECT_EQ(n.notifications()[0].fireAt,
                  Clock::fromEpochSeconds(Clock::toEpochSeconds(clock_->now() + 24h)));
        // The channel was saved too, and ids are never handed out twice.
        second = n.send("Daily Reward Ready!", "Come back and claim your reward!", clock_->now() + 24h,
                        "channel_id");
        EXPECT_GT(second, id);
        n.cancelAll();
        EXPECT_EQ(n.status(id), LocalNotifications::kNone);
        EXPECT_EQ(n.status(second), LocalNotifications::kNone);
    }
    auto store = openStore();
    LocalNotifications n(store.get(), clock_);
    EXPECT_EQ(n.status(id), LocalNotifications::kNone);
    // The list is empty by now, yet the id still rises: the next id is saved apart from the items
    // and outlives cancelAll().
    EXPECT_GT(n.send("t", "x", clock_->now(), "channel_id"), second);
    for (const auto& e : store->entries())
        EXPECT_TRUE(e.key.starts_with("#notifications/")) << e.key;
}

TEST_F(LocalNotificationsTest, ADueNotificationIsDeliveredOnceAndClearedWhenDisplayedOnesAre) {
    auto store = Store::openInMemory();
    auto n = service(*store);
    std::vector<std::string> shown;
    n->setPresenter([&](const Notification& x) { shown.push_back(x.title); });
    int cleared = 0;
    n->setOnCleared([&] { ++cleared; });

    // Sent first but due last, so delivery cannot simply follow the order of sending.
    const int later = n->send("later", "", clock_->now() + 48h, "channel_id");
    const int soon = n->send("soon", "", clock_->now() + 24h, "channel_id");
    // 86399 seconds, one short of the time at which "soon" is due.
    clock_->advance(24 * 3600 - 1);
    n->poll();
    EXPECT_EQ(n->status(soon), LocalNotifications::kScheduled);
    EXPECT_TRUE(shown.empty());

    // The clock now stands exactly at the firing time, which already counts as due. The second
    // poll at the same moment must not present it again.
    clock_->advance(1);
    n->poll();
    n->poll();
    EXPECT_EQ(n->status(soon), LocalNotifications::kDelivered);
    EXPECT_EQ(n->status(later), LocalNotifications::kScheduled);
    EXPECT_EQ(shown, (std::vector<std::string>{"soon"}));

    // Removes what has been delivered and leaves what is still waiting, unlike cancelAll(), which
    // drops both.
    n->clearDisplayed();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(n->status(soon), LocalNotifications::kNone);
    EXPECT_EQ(n->status(later), LocalNotifications::kScheduled);
}

TEST_F(LocalNotificationsTest, ReminderFlowLeavesExactlyTheNewestScheduled) {
    // What the daily reward does on a click: send, see it scheduled, cancel all and send again.
    auto store = Store::openInMemory();
    auto n = service(*store);
    const int first =
        n->send("Daily Reward Ready!", "Come back and claim your reward!", clock_->now() + 24h, "channel_id");
    // Plain numbers instead of the named constants pin the values that callers receive.
    ASSERT_EQ(n->status(first), 1);
    n->cancelAll();
    const int second =
        n->send("Daily Reward Ready!", "Come back and claim your reward!", clock_->now() + 24h, "channel_id");
    EXPECT_EQ(n->status(first), 0);
    EXPECT_EQ(n->status(second), 1);
    EXPECT_EQ(n->notifications().size(), 1u);
}

TEST_F(LocalNotificationsTest, RefusesAnUnregisteredChannelAndUnknownIdsAreNone) {
    auto store = Store::openInMemory();
    LocalNotifications n(store.get(), clock_);
    EXPECT_EQ(n.send("t", "x", clock_->now(), "channel_id"), 0);
    EXPECT_FALSE(n.registerChannel("", "n", "d", 3));
    EXPECT_EQ(n.status(1), 0);
    EXPECT_EQ(n.status(-5), 0);
    // The count covers the whole test: four calls, two of them refusals, leave exactly two lines.
    EXPECT_EQ(Log::lines().size(), 2u);
}

TEST_F(LocalNotificationsTest, ADamagedSavedStateStartsEmptyWithAWarning) {
    auto store = Store::openInMemory();
    // Three depths of damage: text that is no JSON, a next id of the wrong type, and a sound outer
    // object holding one item whose time is a string. One bad item is enough to discard the whole
    // state.
    for (const char* bad : {"not json", R"({"nextId":"x","channels":[],"items":[]})",
                            R"({"nextId":3,"channels":[],"items":[{"id":1,"fireAt":"soon"}]})"}) {
        // Emptied on each pass, so the single line expected below belongs to this state alone.
        Log::clear();
        store->setString(LocalNotifications::kStoreKey, bad);
        LocalNotifications n(store.get(), clock_);
        EXPECT_TRUE(n.notifications().empty()) << bad;
        EXPECT_EQ(n.status(1), 0) << bad;
        ASSERT_EQ(Log::lines().size(), 1u) << bad;
    }
}

TEST_F(LocalNotificationsTest, TheDesktopFindsIconsByPlainNameOnly) {
    dir_.write("icons/android_icon_large.svg", "<svg/>");
    // This file exists one level above the icon directory, so the empty answer for "../secret"
    // comes from the form of the name and not from a missing file.
    dir_.write("secret.svg", "<svg/>");
    ServicesSystem services(false, nullptr, dir_.file("icons"));
    EXPECT_EQ(services.iconPath("android_icon_large"), dir_.file("icons/android_icon_large.svg"));
    for (const char* name : {"", "android_icon_small", "../secret", "/etc/passwd", ".hidden"})
        EXPECT_EQ(services.iconPath(name), "") << name;
}
