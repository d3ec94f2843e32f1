/*
 * Walks the hero in and out of notice zones and follows the panels' alpha over time. NoticeTest
 * loads the scene and offers heroAt, which moves the hero and runs two frames so that the zone can
 * react. One-time notices fire once and destroy themselves, while hints and story zones fade in
 * and out with the hero's presence.
 */
#include "LevelFixture.h"
#include "engine/ui/Image.h"
#include "game/core/presentation/StoryTeller.h"

namespace {

class NoticeTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        loadAs("notices.json", "Chapter 1-1");
        frames(2);
    }
    void heroAt(float x) {
        object("Hero").setPosition({x, -2.29f});
        frames(2);
    }
    float alpha(const std::string& panel) { return component<engine::Image>(panel).color.a; }
    bool shown(const std::string& path) { return object(path).activeSelf(); }
};

struct NoticeCase {
    const char* zone;
    float x;
    int sound;
};

class OnceNotice : public NoticeTest, public ::testing::WithParamInterface<NoticeCase> {};

// Time is counted from the entry, and the two extra moves add 0.04 s: 0.02 + 0.6 + 0.04 + 1.3 =
// 1.96. The panel fades from 2 s to 2.5 s, and the zone itself goes between 3.46 and 3.56 s.
TEST_P(OnceNotice, ShowsOnceForTwoSecondsThenGoes) {
    const NoticeCase& c = GetParam();
    const std::string panel = std::string(c.zone) + "/Canvas/Panel";
    auto zone = object(c.zone).handle();
    heroAt(c.x);
    EXPECT_EQ(sound(c.sound).playCount(), 1);
    EXPECT_TRUE(shown(panel));
    seconds(0.6);
    EXPECT_FLOAT_EQ(alpha(panel), 1);
    heroAt(0); // out and back in: the zone has fired
    heroAt(c.x);
    EXPECT_EQ(sound(c.sound).playCount(), 1);
    seconds(1.3); // about 1.96 s since the entry
    EXPECT_FLOAT_EQ(alpha(panel), 1);
    seconds(0.1);
    EXPECT_LT(alpha(panel), 1);
    seconds(0.5); // faded out half a second after the two seconds
    EXPECT_FALSE(shown(panel));
    seconds(0.9); // about 3.46 s
    EXPECT_TRUE(zone.alive());
    seconds(0.1);
    EXPECT_FALSE(zone.alive());
}

INSTANTIATE_TEST_SUITE_P(Zones, OnceNotice,
                         ::testing::Values(NoticeCase{"Checkpoint Notice", 6, 35},
                                           NoticeCase{"Chest Notice", 12, 33}));

TEST_F(NoticeTest, ANoticeShownWhilePausedWaitsForTimeToRun) {
    heroAt(6);
    engine::Time::setTimeScale(0);
    // The alpha is taken after two frames of fading in, so a fade that ignored the time scale
    // would show as a change.
    const float a = alpha("Checkpoint Notice/Canvas/Panel");
    seconds(1);
    EXPECT_FLOAT_EQ(alpha("Checkpoint Notice/Canvas/Panel"), a);
    engine::Time::setTimeScale(1);
    seconds(0.1);
    EXPECT_GT(alpha("Checkpoint Notice/Canvas/Panel"), a);
}

TEST_F(NoticeTest, AHintLeftHalfWayFadesOutFromWhereItWasAndComesBack) {
    const std::string panel = "Tutorial Hint/Canvas/Panel";
    EXPECT_FALSE(shown(panel));
    heroAt(18);
    seconds(0.2);
    const float half = alpha(panel);
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.7f);
    heroAt(0);
    seconds(0.05);
    EXPECT_LT(alpha(panel), half);
    // The fade runs at 2 per second, and 0.07 s have passed since the hero left, a drop of about
    // 0.14. A fade that started from full or went straight to nothing would miss this window.
    EXPECT_GT(alpha(panel), half - 0.15f);
    seconds(0.4);
    EXPECT_FALSE(shown(panel));
    heroAt(18);
    seconds(0.6);
    EXPECT_FLOAT_EQ(alpha(panel), 1);
    EXPECT_TRUE(object("Tutorial Hint").alive());
}

TEST_F(NoticeTest, AStoryZonePublishesOnItsFirstFrameAndFadesLikeAHint) {
    ASSERT_TRUE(game::StoryTeller::instanceStoryTeller.alive());
    EXPECT_EQ(&game::StoryTeller::instanceStoryTeller->gameObject(), &object("Story Zone"));
    heroAt(24);
    seconds(0.6);
    // The story zone at x 24 shows the hint's own panel, not one of its own.
    EXPECT_FLOAT_EQ(alpha("Tutorial Hint/Canvas/Panel"), 1);
    heroAt(0);
    seconds(0.6);
    EXPECT_FALSE(shown("Tutorial Hint/Canvas/Panel"));
}

} // namespace
