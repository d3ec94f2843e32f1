// The closing cut scene: the first full viewing pays its reward once, in one write, and its panel leads to
// the credits; later viewings go on to the credits by themselves.
#include <climits>

#include "FrontendFixture.h"
#include "engine/ui/Image.h"

namespace {

class LastChapterCutSceneTest : public FrontendFixture {
  protected:
    void SetUp() override { start(); }
    int soul() { return store().getInt("_soulPointsTotal"); }
    int gold() { return store().getInt("_goldPointsTotal"); }
    int rewardSounds() { return plays("AudioManager/32 Objective Gained"); }
    bool panel() { return active("Canvas/Congratulations Panel"); }
};

TEST_F(LastChapterCutSceneTest, TheFirstFullViewingPaysOnceAndItsPanelLeadsToTheCredits) {
    struct Row {
        int soulBefore, goldBefore, soulAfter, goldAfter;
    };
    for (Row r : {Row{0, 0, 1000, 15}, Row{250, 4, 1250, 19}, Row{INT_MAX - 10, INT_MAX, INT_MAX, INT_MAX}}) {
        start();
        store().setInt("_soulPointsTotal", r.soulBefore);
        store().setInt("_goldPointsTotal", r.goldBefore);
        load("Last Chapter Cut Scene");
        seconds(144.3);
        EXPECT_FALSE(panel());
        EXPECT_EQ(soul(), r.soulBefore); // leaving before the end pays nothing
        seconds(0.4);
        EXPECT_TRUE(panel());
        EXPECT_EQ(rewardSounds(), 1);
        EXPECT_EQ(soul(), r.soulAfter);
        EXPECT_EQ(gold(), r.goldAfter);
        EXPECT_TRUE(store().getBool("_lastChapterCutSceneReward"));
        seconds(10); // the panel waits for its button
        EXPECT_EQ(sceneName(), "Last Chapter Cut Scene");
        EXPECT_EQ(soul(), r.soulAfter);

        click("Canvas/Congratulations Panel/Credits Button");
        EXPECT_FALSE(panel());
        seconds(2.9);
        EXPECT_EQ(sceneName(), "Last Chapter Cut Scene");
        seconds(0.2);
        EXPECT_EQ(sceneName(), "Credits");
    }
}

TEST_F(LastChapterCutSceneTest, LaterViewingsGoStraightOnToTheCredits) {
    store().setBool("_lastChapterCutSceneReward", true);
    store().setInt("_soulPointsTotal", 40);
    load("Last Chapter Cut Scene");
    seconds(144.7);
    EXPECT_FALSE(panel());
    EXPECT_EQ(rewardSounds(), 0);
    EXPECT_EQ(soul(), 40);
    EXPECT_EQ(gold(), 0);
    seconds(2.6);
    EXPECT_EQ(sceneName(), "Last Chapter Cut Scene");
    seconds(0.4);
    EXPECT_EQ(sceneName(), "Credits");
}

TEST_F(LastChapterCutSceneTest, EachPictureFadesInStaysAndFadesOutInTurn) {
    load("Last Chapter Cut Scene");
    auto alpha = [&](const std::string& p) { return component<engine::Image>("Canvas/" + p).color.a; };
    seconds(3.55);
    EXPECT_FLOAT_EQ(alpha("Story Teller 1"), 1);
    seconds(30);
    EXPECT_FALSE(active("Canvas/Story Teller 1"));
    seconds(6); // 39.55 s: the flash is at its height and the soul is out
    EXPECT_TRUE(active("Elkenest Soul"));
    seconds(6.5); // 46.05 s
    EXPECT_FLOAT_EQ(alpha("Elk And Raven 1"), 1);
    seconds(33); // 79.05 s
    EXPECT_FALSE(active("Canvas/Elk And Raven 1"));
    EXPECT_FLOAT_EQ(alpha("Story Teller 2"), 1);
    seconds(66); // 145.05 s
    EXPECT_FALSE(active("Canvas/Story Teller 2"));
    EXPECT_FALSE(active("Canvas/Elk And Raven 2"));
}

} // namespace
