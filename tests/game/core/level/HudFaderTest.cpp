/*
 * Checks the level HUD: the black fader, the navigation buttons, the counters and the objectives
 * panel. Frames last 0.01 s, so the tests work out the fader's alpha from the elapsed time and the
 * fade speed. The level opens with a fade of its own, and tests that start another fade call clear
 * first to let that one finish. Counter tests write to the LevelManager and run a frame before
 * they read the texts.
 */
#include "LevelFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/UIController.h"

using game::UIController;

namespace {

constexpr const char* kHud = "Level Managers/Level HUD";

class HudFaderTest : public LevelFixture {
  protected:
    void SetUp() override {
        // The base set-up creates the host, whose content library and scene manager useScenes
        // needs.
        LevelFixture::SetUp();
        // Two menus are put in front of this list, so Settings has build index 2, Store 3,
        // Characters 4 and the level 5.
        useScenes({{"Settings", "empty.json"},
                   {"Store", "empty.json"},
                   {"Characters", "empty.json"},
                   {"Chapter 1-1", "level.json"}});
        load("Chapter 1-1");
    }
    UIController& ui() { return component<UIController>(kHud); }
    engine::Image& fader() { return component<engine::Image>(std::string(kHud) + "/Fader/Fade Image"); }
    bool faderShown() { return object(std::string(kHud) + "/Fader/Fade Image").activeSelf(); }
    std::string text(const std::string& path) {
        return component<engine::Text>(std::string(kHud) + "/Canvas/" + path).text;
    }
    void clear() { seconds(1.1); } // the level's opening fade-in, at fadeSpeed 1
};

TEST_F(HudFaderTest, TheLevelOpensWithAFadeInFromBlack) {
    EXPECT_FLOAT_EQ(fader().color.a, 1);
    seconds(0.5);
    EXPECT_NEAR(fader().color.a, 0.5f, 0.02f);
    EXPECT_TRUE(faderShown());
    seconds(0.6);
    EXPECT_FLOAT_EQ(fader().color.a, 0);
    EXPECT_FALSE(faderShown()) << "a clear fader must not take the presses meant for the buttons";
    EXPECT_FALSE(ui().shouldFadeFromBlack);
    const engine::Color c = fader().color;
    EXPECT_EQ(std::tie(c.r, c.g, c.b), std::make_tuple(0.0f, 0.0f, 0.0f));
}

TEST_F(HudFaderTest, AFadeTurnedBackHalfWayGoesBackFromWhereItIs) {
    clear();
    ui().FadeToBlack();
    seconds(0.5);
    const float half = fader().color.a;
    EXPECT_NEAR(half, 0.5f, 0.02f);
    EXPECT_TRUE(faderShown());
    ui().FadeFromBlack();
    frames(1);
    // One frame at speed 1 takes off 0.01, so a half-way alpha of 0.50 becomes 0.49. A fade that
    // restarted from full black would give 0.99.
    EXPECT_NEAR(fader().color.a, half - 0.01f, 1e-4f);
    float last = fader().color.a;
    // Forty more frames bring 0.49 down to about 0.09, still above zero, so each frame must show a
    // strict decrease. The 20 frames after the loop cover the rest.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        EXPECT_LT(fader().color.a, last);
        last = fader().color.a;
    }
    seconds(0.2);
    EXPECT_FLOAT_EQ(fader().color.a, 0);
    EXPECT_FALSE(faderShown());
}

TEST_F(HudFaderTest, AFadeDoesNotMoveWhileTimeStands) {
    clear();
    ui().FadeToBlack();
    seconds(0.3);
    const float a = fader().color.a;
    engine::Time::setTimeScale(0);
    // This still runs 100 frames; with a time scale of 0 they add nothing to the fade.
    seconds(1);
    EXPECT_FLOAT_EQ(fader().color.a, a);
    engine::Time::setTimeScale(1);
    seconds(0.1);
    EXPECT_GT(fader().color.a, a);
}

TEST_F(HudFaderTest, ANavigationButtonLeavesEvenAPausedGameOneSecondAfterThePress) {
    clear();
    engine::Time::setTimeScale(0);
    ui().toStoreMenu();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(uiSound(0).playCount(), 1);
    EXPECT_FLOAT_EQ(ui().fadeSpeed, 3);
    seconds(0.35); // at 3 per second the screen is black after a third of a second
    EXPECT_FLOAT_EQ(fader().color.a, 1);
    // Now 0.95 s after the press: the screen has long been black, but the scene must not change
    // before the full second. The next 0.1 s crosses it.
    seconds(0.6);
    EXPECT_EQ(sceneName(), "Chapter 1-1");
    seconds(0.1);
    EXPECT_EQ(sceneName(), "Store");
}

TEST_F(HudFaderTest, TheTextsFollowTheLevelManager) {
    frames(1);
    auto& level = *game::LevelManager::instance;
    level.soulPointsCollected = 7;
    level.chestsCollected = 2;
    level.enemiesKilledInLevel = 4;
    level.Mobs = 2.5f;
    frames(1);
    EXPECT_EQ(text("Level End Panel/Soul Points Collected"), "7 Soul Points Collected");
    EXPECT_EQ(text("Chests/Count"), "2");
    EXPECT_EQ(text("Level End Panel/Enemies Killed"), "4");
    EXPECT_EQ(text("Level End Panel/Chests Collected"), "2");
    // A fraction is printed as it is, while the whole number 3 below prints without decimals.
    EXPECT_EQ(text("Mobs Left/Count"), "2.5");
    level.Mobs = 3;
    frames(1);
    EXPECT_EQ(text("Mobs Left/Count"), "3");
    // The Soul Point count is refreshed on demand only.
    EXPECT_EQ(text("Soul Points/Count"), "0");
    ui().UpdateSoulPointsCount();
    EXPECT_EQ(text("Soul Points/Count"), "7");
}

// The counts are shown every frame, whatever else wrote the texts, though they are formatted only when
// they change.
TEST_F(HudFaderTest, ACountWrittenOverIsShownAgainNextFrame) {
    frames(1);
    auto& level = *game::LevelManager::instance;
    level.chestsCollected = 2;
    frames(1);
    // The counts themselves don't change here, so a HUD that wrote its texts only on a change of
    // value would leave the 9 and the empty text standing.
    component<engine::Text>(std::string(kHud) + "/Canvas/Chests/Count").text = "9";
    component<engine::Text>(std::string(kHud) + "/Canvas/Mobs Left/Count").text = "";
    frames(1);
    EXPECT_EQ(text("Chests/Count"), "2");
    EXPECT_EQ(text("Mobs Left/Count"), "0");
    // Negative zero compares equal to zero, so a plain comparison with the last value would miss
    // this change and keep showing 0.
    level.Mobs = -0.0f;
    frames(1);
    EXPECT_EQ(text("Mobs Left/Count"), "-0") << "as the number prints";
}

TEST_F(HudFaderTest, TheObjectivesPanelOpensAndClosesWithItsClicks) {
    clear();
    component<engine::Button>(std::string(kHud) + "/Canvas/Objectives Button").click();
    EXPECT_TRUE(object(std::string(kHud) + "/Canvas/Objectives Panel").activeSelf());
    EXPECT_EQ(uiSound(0).playCount(), 1);
    component<engine::Button>(std::string(kHud) + "/Canvas/Objectives Panel/Close Button").click();
    EXPECT_FALSE(object(std::string(kHud) + "/Canvas/Objectives Panel").activeSelf());
    EXPECT_EQ(uiSound(1).playCount(), 1);
}

} // namespace
