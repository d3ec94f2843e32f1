// The two ad listeners of a level scene: the dead panel's "Last Checkpoint" and the level-end reward video.
#include "FrontendFixture.h"
#include "engine/core/Log.h"
#include "engine/services/RewardedVideo.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/frontend/AdsManagerController.h"
#include "game/frontend/LevelRewardController.h"

using game::AdsManagerController;
using game::LevelRewardController;
using game::PlayerHealthController;

namespace {

constexpr const char* kEndPanel = "Level Managers/Level HUD/Canvas/Level End Panel";
constexpr const char* kRewardButton = "Level Managers/Level HUD/Canvas/Level End Panel/Reward/Reward Button";
constexpr const char* kRewardPanel = "Level Managers/Level HUD/Canvas/Level End Panel/Reward/Reward Panel";
constexpr const char* kLastCheckpoint = "HUD/Canvas/Dead Panel/Last Checkpoint";
constexpr const char* kRewardSound = "AudioManager/32 Objective Gained";
constexpr const char* kPaidKey = "_Chapter 1-1 Rewarded";

class LevelRewardTest : public FrontendFixture {
  protected:
    void SetUp() override { start(); }
    // The level with its end panel up, as the level's end leaves it.
    void open(const std::string& scene = "Chapter 1-1") {
        load(scene);
        frames(2);
        // active() looks at the whole hierarchy, so with this parent off the reward panel would
        // read as hidden even after a payment.
        object(kEndPanel).setActive(true);
    }
    engine::RewardedVideo& video() { return *host_->engine().service<engine::RewardedVideo>(); }
    LevelRewardController& reward() { return *LevelRewardController::instanceLevelRewardController; }
    AdsManagerController& ads() { return *AdsManagerController::instanceAdsManagerController; }
    PlayerHealthController& health() { return *PlayerHealthController::instance; }
    int soul() { return store().getInt("_soulPointsTotal"); }
    // The video showing ends so, reaching every listener in the next frame.
    void watch(const char* outcome) {
        // The script line is only queued here; the frame that follows delivers it to the
        // listeners.
        input(std::string("video ") + outcome);
        frames(1);
    }
    bool logged(const std::string& line) {
        // Matches a whole line, not a part of one, and accepts it anywhere in the log.
        const auto& lines = engine::Log::lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(LevelRewardTest, LastCheckpointRespawnsAtOnceWithoutAVideoAndShowsTheAdsOffPicture) {
    open();
    // Set by hand so that its change to false after the click can prove the respawn.
    health().deadPanelCheck = true;
    object("HUD/Canvas/Dead Panel").setActive(true);
    frames(1);
    EXPECT_TRUE(interactable(kLastCheckpoint));
    EXPECT_EQ(text(std::string(kLastCheckpoint) + "/Label"), "Last Checkpoint");
    EXPECT_FALSE(active(std::string(kLastCheckpoint) + "/Ads On"));
    EXPECT_TRUE(active(std::string(kLastCheckpoint) + "/Ads Off"));
    click(kLastCheckpoint);
    EXPECT_FALSE(health().deadPanelCheck) << "the respawn has started";
    // No request may stay pending, since a video completed later would then respawn the hero, as
    // the RespawnCompleted row shows.
    EXPECT_FALSE(ads().lastCheckpointAdsCheck);
    EXPECT_FALSE(video().showing());
}

// Who pays and who respawns when a video ends, by the requests pending at that moment.
struct PendingCase {
    const char* name;
    bool rewardPending, respawnPending;
    const char* outcome;
    bool paid, respawned;
    bool rewardPendingAfter, respawnPendingAfter;
    const char* log; // empty: nothing
};
// GoogleTest finds this overload by argument type and prints the row's name in failures instead of
// the struct's raw bytes.
void PrintTo(const PendingCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelListenersTest : public LevelRewardTest, public ::testing::WithParamInterface<PendingCase> {};

// Sets the two pending flags directly, ends one video, and compares every visible effect of both
// listeners with the row. Each effect is checked in the negative too, so a listener that acts out
// of turn fails the row.
TEST_P(LevelListenersTest, OnlyTheRequesterActsAndEachBlocksTheOther) {
    const PendingCase& c = GetParam();
    open();
    health().deadPanelCheck = true; // cleared by a respawn
    reward().levelRewardCheck = c.rewardPending;
    ads().lastCheckpointAdsCheck = c.respawnPending;
    // Shown directly rather than through a button, so the flags stay exactly as the row set them.
    ASSERT_TRUE(video().show());
    // Clears what loading and showing may have logged; rows with an empty log expect no line at
    // all from here on.
    engine::Log::clear();
    watch(c.outcome);

    EXPECT_EQ(soul(), c.paid ? 50 : 0);
    // Tests for the key itself, so an unpaid level must not even have false stored.
    EXPECT_EQ(store().has(kPaidKey), c.paid);
    EXPECT_EQ(reward().c11Reward, c.paid);
    EXPECT_EQ(active(kRewardPanel), c.paid);
    EXPECT_EQ(plays(kRewardSound), c.paid ? 1 : 0);
    EXPECT_EQ(interactable(kRewardButton), !c.paid);
    // The flag was true before the video, so false now means that the respawn ran.
    EXPECT_EQ(!health().deadPanelCheck, c.respawned);
    EXPECT_EQ(reward().levelRewardCheck, c.rewardPendingAfter);
    EXPECT_EQ(ads().lastCheckpointAdsCheck, c.respawnPendingAfter);
    // A row with text only needs that line to be present; an empty one demands a silent log.
    if (*c.log)
        EXPECT_TRUE(logged(c.log)) << c.log;
    else
        EXPECT_TRUE(engine::Log::lines().empty()) << engine::Log::lines().front();
}

constexpr const char* kCompletedLine = "Rewarded ad has completed. The user should be rewarded now.";
constexpr const char* kSkippedLine = "Rewarded ad was skipped. The user should NOT be rewarded.";

// Completion acts only when exactly one request is pending. In BothCompleted each listener sees
// the other's flag, so nobody pays or respawns and both flags stay true. A skip differs:
// BothSkipped clears both flags. Only the respawn listener logs a completion, which is why
// RewardCompleted expects an empty log although it pays.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, LevelListenersTest,
    ::testing::Values(
        PendingCase{"NoneCompleted", false, false, "complete", false, false, false, false, ""},
        PendingCase{"RewardCompleted", true, false, "complete", true, false, false, false, ""},
        PendingCase{"RespawnCompleted", false, true, "complete", false, true, false, false, kCompletedLine},
        PendingCase{"BothCompleted", true, true, "complete", false, false, true, true, ""},
        PendingCase{"RewardSkipped", true, false, "skip", false, false, false, false, kSkippedLine},
        PendingCase{"RespawnSkipped", false, true, "skip", false, false, false, false, kSkippedLine},
        PendingCase{"BothSkipped", true, true, "skip", false, false, false, false, kSkippedLine}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one payment from click to label: 120 stored, 50 added, 170 both in the store and in the
// controller's own soulPoints.
TEST_F(LevelRewardTest, TheRewardPaysFiftyOnceAndLabelsTheButton) {
    store().setInt("_soulPointsTotal", 120);
    open();
    EXPECT_EQ(reward().soulPoints, 120);
    click(kRewardButton);
    EXPECT_TRUE(reward().levelRewardCheck);
    EXPECT_TRUE(video().showing());
    watch("complete");
    EXPECT_EQ(soul(), 170);
    EXPECT_EQ(reward().soulPoints, 170);
    EXPECT_TRUE(store().getBool(kPaidKey));
    EXPECT_EQ(text(std::string(kRewardButton) + "/Label"), "Reward Acquired");
    EXPECT_TRUE(active(kRewardPanel));

    click(kRewardButton); // inert now
    EXPECT_FALSE(video().showing());
    click(std::string(kRewardPanel) + "/Close");
    EXPECT_FALSE(active(kRewardPanel));
    EXPECT_EQ(plays("UIAudioManager/01 Close Click"), 0) << "closing the reward panel only hides it";
    ASSERT_TRUE(video().show()); // any later video pays nothing
    watch("complete");
    EXPECT_EQ(soul(), 170);
}

TEST_F(LevelRewardTest, AReplayedPaidLevelHasTheButtonInertAndLabelledFromTheFirstFrame) {
    // Must be stored before the load, because the controller reads it while the scene is being
    // created.
    store().setBool(kPaidKey, true);
    load("Chapter 1-1");
    object(kEndPanel).setActive(true);
    EXPECT_TRUE(reward().c11Reward) << "read at creation";
    // No frame has run yet, so the load alone must have disabled and labelled the button.
    EXPECT_FALSE(interactable(kRewardButton));
    EXPECT_EQ(text(std::string(kRewardButton) + "/Label"), "Reward Acquired");
    frames(1);
    EXPECT_FALSE(interactable(kRewardButton));
    // Forces the button on to show that the next frame turns it off again.
    reward().levelRewardButton->interactable = true;
    frames(1);
    EXPECT_FALSE(interactable(kRewardButton)) << "kept inert every frame";
}

TEST_F(LevelRewardTest, ASkippedVideoPaysNothingAndAnotherPressPays) {
    open("Chapter 1-2");
    click(kRewardButton);
    watch("skip");
    EXPECT_EQ(soul(), 0);
    // The skip drops the request but leaves the button usable, so the second press starts a fresh
    // video.
    EXPECT_FALSE(reward().levelRewardCheck);
    EXPECT_TRUE(interactable(kRewardButton));
    click(kRewardButton);
    ASSERT_TRUE(video().showing());
    watch("complete");
    EXPECT_EQ(soul(), 50);
    EXPECT_TRUE(reward().c12Reward);
    EXPECT_TRUE(store().getBool("_Chapter 1-2 Rewarded"));
    // Payment is recorded per level: paying for 1-2 leaves no key for 1-1.
    EXPECT_FALSE(store().has(kPaidKey));
}

TEST_F(LevelRewardTest, WithNoVideoReadyTheRequestWaitsAndALaterVideoPaysIt) {
    open();
    input("video fill off");
    frames(1);
    // The press records the request even though no video can be shown.
    click(kRewardButton);
    EXPECT_TRUE(reward().levelRewardCheck);
    EXPECT_FALSE(video().showing());
    frames(30);
    EXPECT_TRUE(reward().levelRewardCheck) << "still pending";
    input("video fill on");
    frames(1);
    // Turning the fill on does not replay the request by itself here; the test shows a video, and
    // the waiting flag collects the 50 when it completes.
    ASSERT_TRUE(video().show());
    watch("complete");
    EXPECT_EQ(soul(), 50);
    EXPECT_FALSE(reward().levelRewardCheck);
}

TEST_F(LevelRewardTest, ATotalAtTheTopSaturatesInsteadOfWrapping) {
    // Adding 50 would pass INT_MAX by 40. The total stops at the top, and the level still counts
    // as paid although only 10 points fit.
    store().setInt("_soulPointsTotal", INT_MAX - 10);
    open();
    click(kRewardButton);
    watch("complete");
    EXPECT_EQ(soul(), INT_MAX);
    EXPECT_TRUE(store().getBool(kPaidKey));
}

TEST_F(LevelRewardTest, OutsideTheLevelsNothingIsPaid) {
    loadFile(fixture("reward_outside_levels.json"));
    frames(2);
    // With the parent active, the hidden reward panel below is hidden by its own state, and the
    // button can be clicked.
    object(kEndPanel).setActive(true);
    click(kRewardButton);
    watch("complete");
    EXPECT_EQ(soul(), 0);
    EXPECT_FALSE(active(kRewardPanel));
    EXPECT_TRUE(interactable(kRewardButton));
}

} // namespace
