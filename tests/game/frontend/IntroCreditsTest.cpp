/*
 * Plays the intro scenes and the credits in real frame steps and checks what happens on each side
 * of a delay. Most tests load a scene, let it run for 1.5 s, click a button, then look at the
 * scene name shortly before and after the expected change. A shift in a delay or fade length
 * therefore fails one of the two looks.
 */
#include "FrontendFixture.h"
#include "game/frontend/IntroSceneBGMusicController.h"
#include "game/frontend/IntroScenesController.h"

namespace {

class IntroCreditsTest : public FrontendFixture {
  protected:
    void SetUp() override { start(); }
    bool introMusicThere() {
        return !host_->world().findObjectsOfType<game::IntroSceneBGMusicController>().empty();
    }
};

TEST_F(IntroCreditsTest, TheNarrationStartsTwoSecondsInAndNeverTwice) {
    load("Intro Scene-1");
    // 1.9 s and then 2.1 s bracket the two-second start.
    seconds(1.9);
    EXPECT_EQ(plays("Narration"), 0);
    seconds(0.2);
    EXPECT_EQ(plays("Narration"), 1);
    EXPECT_TRUE(component<game::IntroScenesController>("Intro").checkVoiceActing);
    click("Canvas/Narration Button");
    // Runs on to 4.6 s, so a second play caused by the click would show as a count of 2.
    seconds(2.5);
    EXPECT_EQ(plays("Narration"), 1);
}

TEST_F(IntroCreditsTest, TheNarrationButtonBeforeTheTwoSecondsStillPlaysItOnce) {
    load("Intro Scene-2");
    seconds(0.5);
    click("Canvas/Narration Button");
    // Reaches 2.6 s, past the moment when the automatic start would have played it again.
    seconds(2.1);
    EXPECT_EQ(plays("Narration"), 1);
}

TEST_F(IntroCreditsTest, ContinueFadesOutToTheNextIntroSceneWithTheMusicCarriedOn) {
    load("Intro Scene-1");
    seconds(1.5);
    ASSERT_TRUE(introMusicThere());
    click("Canvas/Continue");
    seconds(0.9);
    EXPECT_EQ(sceneName(), "Intro Scene-1");
    seconds(0.2);
    EXPECT_EQ(sceneName(), "Intro Scene-2");
    EXPECT_EQ(host_->engine().scenes().activeSceneIndex(), 9);
    EXPECT_TRUE(introMusicThere());
    EXPECT_EQ(plays("Intro Music"), 1) << "it plays on, not again";
}

TEST_F(IntroCreditsTest, SkipEndsOnTheMapWhereTheIntroMusicGoes) {
    load("Intro Scene-1");
    seconds(1.5);
    click("Canvas/Skip");
    seconds(1.2);
    EXPECT_EQ(sceneName(), "Map Menu");
    // The music object is looked for one frame after the map has loaded, not in the frame of the
    // change.
    frames(1);
    EXPECT_FALSE(introMusicThere());
}

TEST_F(IntroCreditsTest, TheLastIntroSceneContinuesToTheMap) {
    load("Intro Scene-3");
    seconds(1.5);
    click("Canvas/Continue");
    seconds(1.2);
    EXPECT_EQ(sceneName(), "Map Menu");
}

TEST_F(IntroCreditsTest, LeavingTheCreditsRestoresTheTimeScaleAndFadesToTheMainMenu) {
    load("Credits");
    seconds(1.5);
    engine::Time::setTimeScale(0.25f);
    click("Canvas/Back");
    // Checked before any frame runs, so the click itself must restore the scale.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    seconds(1.9);
    EXPECT_EQ(sceneName(), "Credits");
    seconds(0.2);
    EXPECT_EQ(sceneName(), "Main Menu");
}

} // namespace
