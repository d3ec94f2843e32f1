/*
 * Takes rewarded videos through initialise, show, an outcome, and the completed or skipped event
 * that listeners hear. The outcome comes from resolve(), from script verbs carried by the input
 * system, or from a countdown that ends by itself or on a key. resolve() does not raise the event;
 * the next tick does, whether an engine frame drives it or a test calls it directly. Tests that
 * resolve a video therefore run a frame or a tick before they check what was heard.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Reflect.h"
#include "engine/core/World.h"
#include "engine/input/InputInstall.h"
#include "engine/services/Clock.h"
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
    // Both subscriptions have to be undone here, or a disabled listener would go on hearing
    // events. Enabling it again subscribes afresh and stores new ids.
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
        // The store is provided before the services are installed, so they can find it at that
        // point.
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

TEST_F(RewardedVideoTest, HeadlessVideoShowsUntilResolvedThenReachesEveryListenerOnce) {
    auto a = listener("a"), b = listener("b");
    EXPECT_FALSE(video_->isReady()) << "not before the provider is started";
    EXPECT_FALSE(video_->show());
    video_->initialise("1234567", {"homeScreen"});
    // A second start is ignored: the first game id stays in force.
    video_->initialise("other");
    EXPECT_EQ(video_->gameId(), "1234567");
    ASSERT_TRUE(video_->isReady("homeScreen"));
    ASSERT_TRUE(video_->show("homeScreen"));
    EXPECT_FALSE(video_->isReady()) << "one video at a time";
    frames(3);
    EXPECT_TRUE(video_->showing()) << "a headless video waits for its outcome";
    EXPECT_TRUE(a->heard.empty());
    ASSERT_TRUE(video_->resolve(VideoOutcome::Completed));
    EXPECT_TRUE(a->heard.empty()) << "outcomes arrive on the frame loop, not inside resolve";
    frames(1);
    EXPECT_EQ(a->heard, (Heard{"completed Local homeScreen"}));
    EXPECT_EQ(b->heard, (Heard{"completed Local homeScreen"}));
    // Further frames must not repeat the event, so the pending outcome is used up when it is
    // raised.
    frames(3);
    EXPECT_EQ(a->heard.size(), 1u);
    EXPECT_TRUE(video_->isReady());
    EXPECT_FALSE(video_->resolve(VideoOutcome::Completed)) << "nothing is showing";
}

TEST_F(RewardedVideoTest, DisabledAndDestroyedListenersHearNothing) {
    auto a = listener("a"), b = listener("b"), c = listener("c");
    video_->initialise("g");
    b->setEnabled(false);
    world().destroy(c->gameObject());
    frames(1);
    video_->show();
    video_->resolve(VideoOutcome::Completed);
    frames(1);
    // A show() without a placement is reported under the default placement's name, not as an empty
    // string.
    EXPECT_EQ(a->heard, (Heard{"completed Local rewardedVideo"}));
    EXPECT_TRUE(b->heard.empty());
    EXPECT_TRUE(c->heard.empty());
    // Three subscribed and one is left, so disabling and destroying both remove the entry instead
    // of merely muting it.
    EXPECT_EQ(video_->completed().size(), 1u);
}

TEST_F(RewardedVideoTest, SkippedVideoRaisesOnlyTheSkippedEvent) {
    auto a = listener("a");
    video_->initialise("g", {"levelReward"});
    video_->show("levelReward");
    video_->resolve(VideoOutcome::Skipped);
    frames(1);
    EXPECT_EQ(a->heard, (Heard{"skipped Local levelReward"}));
}

TEST_F(RewardedVideoTest, ReadinessFollowsNetworkPlacementAndFill) {
    video_->initialise("g", {"homeScreen"});
    struct Case {
        const char* what;
        std::function<void()> setup;
        const char* placement;
        const char* network;
        bool ready;
    };
    const std::vector<Case> cases = {
        {"the default placement", [] {}, "", "", true},
        {"a served placement on our network", [] {}, "homeScreen", RewardedVideo::kNetwork, true},
        {"another network", [] {}, "homeScreen", "SomeOtherNetwork", false},
        {"a placement not served", [] {}, "mainMenu", "", false},
        {"one placement without fill", [this] { video_->setFill(false, "homeScreen"); }, "homeScreen", "",
         false},
        {"the other keeps its fill", [this] { video_->setFill(false, "homeScreen"); }, "", "", true},
        {"no fill anywhere", [this] { video_->setFill(false); }, "", "", false},
        {"fill back everywhere",
         [this] {
             // One placement is switched off before all of them are, so the last call has both
             // kinds of refusal to lift.
             video_->setFill(false, "homeScreen");
             video_->setFill(false);
             video_->setFill(true);
         },
         "homeScreen", "", true},
    };
    for (const auto& c : cases) {
        // Without a placement this also lifts a refusal set for a single one, so no case inherits
        // the fill of the case before it.
        video_->setFill(true);
        c.setup();
        EXPECT_EQ(video_->isReady(c.placement, c.network), c.ready) << c.what;
        // show() has to agree with isReady(): it starts a video exactly when one was announced as
        // ready.
        EXPECT_EQ(video_->show(c.placement, c.network), c.ready) << c.what;
        // A video left showing would make the next case not ready whatever its setup. The frame
        // that follows lets the outcome take effect.
        if (video_->showing()) video_->resolve(VideoOutcome::Skipped);
        frames(1);
        EXPECT_FALSE(video_->showing()) << c.what;
    }
}

TEST_F(RewardedVideoTest, ScriptVerbsResolveTheVideoSwitchFillAndMoveTheClock) {
    // The runner's verbs reach the services through the input system.
    Time::reset();
    // Replacing the engine destroys the fixture's one together with its services, so video_ has to
    // be fetched again below before it is used.
    engine_ = std::make_unique<Engine>();
    installInput(*engine_, {});
    engine_->provide(std::shared_ptr<Store>(Store::openInMemory()));
    installServices(*engine_, {});
    video_ = engine_->service<RewardedVideo>();
    auto a = listener("a");
    video_->initialise("g");
    video_->show();
    std::vector<InputEvent> script;
    std::string error;
    ASSERT_TRUE(InputScript::parse("0.1 video skip\n"
                                   "0.2 video fill off\n"
                                   "0.3 clock 86400\n"
                                   "0.4 video complete\n",
                                   "script", script, error))
        << error;
    setInputScript(*engine_, script);
    const auto start = engine_->service<Clock>()->now();
    frames(9); // to 0.15 s
    EXPECT_EQ(a->heard, (Heard{"skipped Local rewardedVideo"}));
    // 15 frames of 1/60 s make 0.25 s, past the verb at 0.2 that turns the fill off.
    frames(6);
    EXPECT_FALSE(video_->isReady());
    // 21 frames make 0.35 s, past the clock verb at 0.3; its 86400 seconds are the 24 hours
    // checked next.
    frames(6);
    EXPECT_GE(engine_->service<Clock>()->now() - start, std::chrono::hours(24));
    // Emptied just before the last verb, so that its warning is the only line. The video was
    // skipped at 0.1 s and none has been shown since, which leaves "complete" with nothing to
    // resolve.
    Log::clear();
    frames(6);
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{"warning: input script line 4: no video is showing"}));
}

TEST(RewardedVideoSignal, ListenersChangingTheListDuringAnEmit) {
    RewardedVideo video(RewardedVideo::Presentation::Scripted);
    video.initialise("g");
    Heard heard;
    // Declared ahead of the first listener, which captures it by reference, and filled in once the
    // second has subscribed.
    SubscriptionId second = 0;
    // The first listener changes the list while it is being walked. The one it removes has not
    // been called yet and must stay silent, and the one it adds must wait for a later event.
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
    video.resolve(VideoOutcome::Completed);
    video.tick(0, false);
    EXPECT_EQ(heard, (Heard{"first"}));
    // The video started inside the handler survives the tick, so the old video's state has to be
    // cleared before the event is raised and not after.
    EXPECT_TRUE(video.showing());
}

TEST(RewardedVideoCountdown, CompletesAfterTheCountdownOrSkipsOnTheKey) {
    // A quarter is exact in binary, so the ticks add up without rounding error and the last one
    // lands on the end of the countdown.
    constexpr float dt = 0.25f;
    for (const bool skip : {false, true}) {
        RewardedVideo video(RewardedVideo::Presentation::Countdown);
        video.initialise("g", {"homeScreen"});
        Heard heard;
        video.completed().subscribe(
            [&](const std::string&, const std::string& p) { heard.push_back("completed " + p); });
        video.skipped().subscribe(
            [&](const std::string&, const std::string& p) { heard.push_back("skipped " + p); });
        video.show("homeScreen");
        video.tick(dt, true); // the showing frame takes no key and no time
        EXPECT_EQ(video.countdownText(), "Reward in 3\u2026");
        // A countdown of 3 seconds takes 3 / 0.25 = 12 ticks. The loop runs one fewer, leaving
        // 0.25 s, which still reads as 1 because the text rounds up.
        const int frames = static_cast<int>(RewardedVideo::kCountdownSeconds / dt);
        for (int i = 0; i < frames - 1; ++i)
            video.tick(dt, skip && i == 4);
        // The key came on the fifth tick and the loop went on after it, so a single entry also
        // shows that the ended video raises nothing more.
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
    // Script times count from the start of engine time, so time left over from an earlier test
    // would shift the key press.
    Time::reset();
    Engine engine;
    installInput(engine, {}); // no window: the scripted device presses the key
    SubsystemOptions window;
    // Asking for a window selects the countdown, where the headless set-up would wait for
    // resolve().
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

    video->initialise("g", {"homeScreen"});
    ASSERT_TRUE(video->show("homeScreen"));
    // 20 frames are 0.33 s, before the key at 0.5 s. The next 20 reach 0.67 s, past the key but
    // well short of the countdown's end, so only Escape can have ended the video.
    for (int i = 0; i < 20; ++i)
        engine.frame(1.0 / 60);
    EXPECT_TRUE(video->showing()) << "the countdown runs in the window";
    EXPECT_TRUE(heard.empty());
    for (int i = 0; i < 20; ++i)
        engine.frame(1.0 / 60);
    EXPECT_EQ(heard, (Heard{"skipped"}));
}
