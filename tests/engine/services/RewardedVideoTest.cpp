#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/input/InputInstall.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/ServicesInstall.h"
#include "engine/store/Store.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Listens the way the game's reward behaviours do: subscribed while enabled.
class VideoListener : public Behaviour {
    ENGINE_BEHAVIOUR(VideoListener, Behaviour)
  public:
    std::vector<std::string> heard;
    void onEnable() override {
        auto* video = Engine::current()->service<RewardedVideo>();
        completed_ = video->completed().subscribe(self<VideoListener>(), &VideoListener::completedHandler);
        skipped_ = video->skipped().subscribe(self<VideoListener>(), &VideoListener::skippedHandler);
    }
    void onDisable() override {
        auto* video = Engine::current()->service<RewardedVideo>();
        video->completed().unsubscribe(completed_);
        video->skipped().unsubscribe(skipped_);
    }
    void completedHandler(const std::string& network, const std::string& placement) {
        heard.push_back("completed " + network + " " + placement);
    }
    void skippedHandler(const std::string& network, const std::string& placement) {
        heard.push_back("skipped " + network + " " + placement);
    }

  private:
    SubscriptionId completed_ = 0, skipped_ = 0;
};
ENGINE_REGISTER(VideoListener)

using Heard = std::vector<std::string>;

} // namespace

class RewardedVideoTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine_->provide(std::shared_ptr<Store>(Store::openInMemory()));
        installServices(*engine_, {});
        video_ = engine_->service<RewardedVideo>();
        ASSERT_NE(video_, nullptr);
    }
    Handle<VideoListener> listener(const std::string& name) {
        return world().createObject(name)->addComponent<VideoListener>();
    }
    RewardedVideo* video_ = nullptr;
};

TEST_F(RewardedVideoTest, HeadlessVideoCompletesOnTheFrameLoopForEveryListenerOnce) {
    auto a = listener("a"), b = listener("b");
    EXPECT_FALSE(video_->isReady()) << "not before the provider is started";
    EXPECT_FALSE(video_->show());
    video_->initialise("1234567");
    video_->initialise("other");
    EXPECT_EQ(video_->gameId(), "1234567");
    ASSERT_TRUE(video_->isReady("homeScreen"));
    ASSERT_TRUE(video_->show("homeScreen"));
    EXPECT_FALSE(video_->isReady()) << "one video at a time";
    EXPECT_TRUE(a->heard.empty()) << "outcomes arrive on the frame loop, not inside show";
    frames(1);
    EXPECT_EQ(a->heard, (Heard{"completed Local homeScreen"}));
    EXPECT_EQ(b->heard, (Heard{"completed Local homeScreen"}));
    frames(3);
    EXPECT_EQ(a->heard.size(), 1u);
    EXPECT_TRUE(video_->isReady());
}

TEST_F(RewardedVideoTest, DisabledAndDestroyedListenersHearNothing) {
    auto a = listener("a"), b = listener("b"), c = listener("c");
    video_->initialise("g");
    b->setEnabled(false);
    world().destroy(c->gameObject());
    frames(1);
    video_->show();
    frames(1);
    EXPECT_EQ(a->heard, (Heard{"completed Local rewardedVideo"}));
    EXPECT_TRUE(b->heard.empty());
    EXPECT_TRUE(c->heard.empty());
    EXPECT_EQ(video_->completed().size(), 1u);
}

TEST_F(RewardedVideoTest, SkippedVideoRaisesOnlyTheSkippedEvent) {
    auto a = listener("a");
    video_->initialise("g");
    video_->setImmediateOutcome(VideoOutcome::Skipped);
    video_->show("levelReward");
    frames(1);
    EXPECT_EQ(a->heard, (Heard{"skipped Local levelReward"}));
}

TEST_F(RewardedVideoTest, AnotherNetworkIsNeverReady) {
    video_->initialise("g");
    EXPECT_TRUE(video_->isReady("homeScreen", RewardedVideo::kNetwork));
    EXPECT_FALSE(video_->isReady("homeScreen", "SomeOtherNetwork"));
    EXPECT_FALSE(video_->show("homeScreen", "SomeOtherNetwork"));
    EXPECT_FALSE(video_->showing());
}

TEST(RewardedVideoSignal, ListenersChangingTheListDuringAnEmit) {
    RewardedVideo video(RewardedVideo::Presentation::Immediate);
    video.initialise("g");
    Heard heard;
    SubscriptionId second = 0;
    video.completed().subscribe([&](const std::string&, const std::string&) {
        heard.push_back("first");
        video.completed().unsubscribe(second);
        video.completed().subscribe(
            [&](const std::string&, const std::string&) { heard.push_back("added"); });
        // A listener may ask for the next video at once.
        EXPECT_TRUE(video.show());
    });
    second = video.completed().subscribe(
        [&](const std::string&, const std::string&) { heard.push_back("second"); });
    video.show();
    video.tick(0, false);
    EXPECT_EQ(heard, (Heard{"first"}));
    EXPECT_TRUE(video.showing());
}

TEST(RewardedVideoCountdown, CompletesAfterTheCountdownOrSkipsOnTheKey) {
    constexpr float dt = 0.25f;
    for (const bool skip : {false, true}) {
        RewardedVideo video(RewardedVideo::Presentation::Countdown);
        video.initialise("g");
        Heard heard;
        video.completed().subscribe(
            [&](const std::string&, const std::string& p) { heard.push_back("completed " + p); });
        video.skipped().subscribe(
            [&](const std::string&, const std::string& p) { heard.push_back("skipped " + p); });
        video.show("homeScreen");
        video.tick(dt, true); // the showing frame takes no key and no time
        EXPECT_EQ(video.countdownText(), "Reward in 3\u2026");
        const int frames = static_cast<int>(RewardedVideo::kCountdownSeconds / dt);
        for (int i = 0; i < frames - 1; ++i)
            video.tick(dt, skip && i == 4);
        if (skip) {
            EXPECT_EQ(heard, (Heard{"skipped homeScreen"}));
            continue;
        }
        EXPECT_TRUE(heard.empty()) << "a frame of the countdown is still left";
        EXPECT_EQ(video.countdownText(), "Reward in 1\u2026");
        video.tick(dt, false);
        EXPECT_EQ(heard, (Heard{"completed homeScreen"}));
        EXPECT_FALSE(video.showing());
    }
}

TEST(RewardedVideoWindow, EscapeReadFromTheInputSystemSkipsTheCountdown) {
    Time::reset();
    Engine engine;
    installInput(engine, {}); // no window: the scripted device presses the key
    SubsystemOptions window;
    window.window = true;
    installServices(engine, window);
    auto* video = engine.service<RewardedVideo>();
    Heard heard;
    video->completed().subscribe(
        [&](const std::string&, const std::string&) { heard.push_back("completed"); });
    video->skipped().subscribe([&](const std::string&, const std::string&) { heard.push_back("skipped"); });
    std::vector<InputEvent> script;
    std::string error;
    ASSERT_TRUE(InputScript::parse("0.5 key Escape down\n", "script", script, error)) << error;
    setInputScript(engine, script);

    video->initialise("g");
    ASSERT_TRUE(video->show("homeScreen"));
    for (int i = 0; i < 20; ++i)
        engine.frame(1.0 / 60);
    EXPECT_TRUE(video->showing()) << "the countdown runs in the window";
    EXPECT_TRUE(heard.empty());
    for (int i = 0; i < 20; ++i)
        engine.frame(1.0 / 60);
    EXPECT_EQ(heard, (Heard{"skipped"}));
}
