/*
 * Drives a countdown button on a hand-advanced clock, so that a 24-hour wait passes at once. The
 * fixture gives the engine an in-memory store before it installs the services, then takes the
 * manual clock and records each click signal as an id with a flag. The tests click, advance the
 * clock and read the countdown, then look at the same wait through another button and through the
 * store. The formatting test needs no engine.
 */
#include <gtest/gtest.h>

#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/services/ManualClock.h"
#include "engine/services/ServicesInstall.h"
#include "engine/services/ServicesSystem.h"
#include "engine/services/TimerButton.h"
#include "engine/services/TimerButtonService.h"
#include "engine/store/Store.h"
#include "support/EngineFixture.h"

using namespace engine;

class TimerButtonTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine_->provide(store_);
        installServices(*engine_, {});
        clock_ = engine_->system<ServicesSystem>()->manualClock();
        ASSERT_NE(clock_, nullptr);
        // The flag tells whether the wait was over when the click came, so an early click is
        // recorded too, with false.
        engine_->service<TimerButtonService>()->clicked().subscribe(
            [this](const std::string& id, bool runOut) {
                clicks_.push_back({id, runOut});
            });
    }
    Handle<TimerButton> button(const std::string& identity) {
        auto b = world().createObject("Daily Reward Button")->addComponent<TimerButton>();
        b->identity = identity;
        return b;
    }
    std::shared_ptr<Store> store_ = Store::openInMemory();
    ManualClock* clock_ = nullptr;
    std::vector<std::pair<std::string, bool>> clicks_;
};

TEST_F(TimerButtonTest, RunsOutRestartsOnClickAndReportsEveryClick) {
    auto b = button("dailyReward");
    EXPECT_TRUE(b->timerRunOut()) << "a button that never waited is ready";
    EXPECT_EQ(b->countdownText(), "00:00:00");

    b->click();
    EXPECT_FALSE(b->timerRunOut());
    EXPECT_EQ(b->countdownText(), "24:00:00");

    // Leaves 86400 - 86398.5 = 1.5 seconds, shown as 2: rounding down would promise the button too
    // soon.
    clock_->advance(24 * 3600 - 1.5);
    EXPECT_EQ(b->countdownText(), "00:00:02") << "rounded up";
    b->click();
    EXPECT_EQ(b->remainingSeconds(), 2) << "an early click does not restart the wait";

    // The early click changed nothing, so these 1.5 seconds end the wait begun by the first click.
    clock_->advance(1.5);
    EXPECT_TRUE(b->timerRunOut());
    b->click();
    EXPECT_EQ(clicks_, (std::vector<std::pair<std::string, bool>>{
                           {"dailyReward", true}, {"dailyReward", false}, {"dailyReward", true}}));
}

TEST_F(TimerButtonTest, TheWaitIsKeptInTheStorePerIdentity) {
    auto b = button("dailyReward");
    b->click();
    clock_->advance(3600);
    // A second component with the same identity takes over the running wait: 24 hours less the
    // 3600 seconds advanced is 23 hours.
    auto again = button("dailyReward");
    EXPECT_EQ(again->countdownText(), "23:00:00");
    EXPECT_TRUE(button("reward")->timerRunOut());
    EXPECT_EQ(store_->typeOf("#timerButton/dailyReward"), StoreType::String);

    store_->setString("#timerButton/reward", "soon");
    EXPECT_TRUE(button("reward")->timerRunOut()) << "a damaged saved time counts as no wait";
}

TEST_F(TimerButtonTest, ClickIsCallableByNameAndTheLabelFollowsTheFrameClock) {
    auto b = button("dailyReward");
    const MethodInfo* click = TimerButton::staticType().method("click");
    ASSERT_NE(click, nullptr);
    click->invoke(*b, {});
    ASSERT_EQ(clicks_.size(), 1u);
    auto label = world().createObject("Countdown")->addComponent<Text>();
    b->countdownLabel = label;
    // 60 frames of 1/60 second add up to one second, so 86400 - 1 = 86399 seconds remain, shown as
    // 23:59:59.
    frames(60, 1.0 / 60); // the runner's clock advances by unscaled frame time
    EXPECT_EQ(b->remainingSeconds(), 24 * 3600 - 1);
    EXPECT_EQ(label->text, "23:59:59");
}

TEST(TimerButtonFormat, Countdowns) {
    EXPECT_EQ(TimerButton::formatCountdown(0), "00:00:00");
    EXPECT_EQ(TimerButton::formatCountdown(59), "00:00:59");
    EXPECT_EQ(TimerButton::formatCountdown(3661), "01:01:01");
    // Hours are not wrapped into days and may take three digits.
    EXPECT_EQ(TimerButton::formatCountdown(100 * 3600), "100:00:00");
    EXPECT_EQ(TimerButton::formatCountdown(-3), "00:00:00");
}
