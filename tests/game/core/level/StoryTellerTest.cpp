/*
 * Checks the last chapter's closing events: the figure's landing, the teleport and the way to the
 * cut scene. SetUp builds a scene list in which the level comes directly before the cut scene, and
 * the tests then start each event through the controller and follow its timing. The teleport hides
 * the hero without removing the object, which is why the level's ending can still move it
 * afterwards.
 */
#include "LevelFixture.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Button.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/FlashScreenController.h"
#include "game/core/presentation/StoryTellerController.h"
#include "game/core/presentation/UIController.h"

using game::StoryTellerController;

namespace {

class StoryTellerTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The closing cut scene has build index 36; the level sits among the scenes before it.
        std::vector<std::pair<std::string, std::string>> scenes;
        // The first entry stands for build index 2, so the 34 scenes of this loop fill 2 to 35,
        // with the level at 35, and the cut scene added next gets 36. Adding or dropping an entry
        // would move it.
        for (int i = 2; i < 36; ++i)
            scenes.push_back({i == 35 ? "Chapter 9" : "Scene " + std::to_string(i),
                              i == 35 ? "storyteller.json" : "empty.json"});
        scenes.push_back({"Last Chapter Cut Scene", "empty.json"});
        useScenes(scenes);
        load("Chapter 9");
        frames(2);
    }
    StoryTellerController& teller() { return *StoryTellerController::instanceStoryTeller; }
    int clouds() {
        int n = 0;
        // The comparison counts as 1 or 0, so the sum is the number of objects with that name.
        world().forEachObject([&](engine::Object& o) { n += o.name == "Dust Puff"; });
        return n;
    }
};

TEST_F(StoryTellerTest, TheFigureLandsAfterFiveSecondsAndTheLevelEnds28SecondsLater) {
    EXPECT_FALSE(teller().storyTellerCol->enabled());
    EXPECT_TRUE(teller().playerBrannok.alive());
    teller().storyTellerRescue = true;
    seconds(4.9);
    EXPECT_FALSE(teller().finishLastChapter);
    // Landing within 0.1 means 9.9 units of travel, or 4.95 s. The 28 s run from there to 32.95 s,
    // between the last two checks at 32.9 and 33.05.
    seconds(0.1); // 10 units at 2 per second, landed within 0.1 of the point
    EXPECT_TRUE(teller().finishLastChapter);
    EXPECT_TRUE(teller().storyTellerCol->enabled());
    seconds(27.9);
    EXPECT_FALSE(game::LevelManager::instance->levelEnded);
    seconds(0.15);
    EXPECT_TRUE(game::LevelManager::instance->levelEnded);
}

TEST_F(StoryTellerTest, TheTeleportCarriesTheHeroAndTheChestAway) {
    auto& flash = *game::FlashScreenController::instanceMenuFlashScreenController;
    teller().teleportFUNC();
    EXPECT_EQ(sound(31).playCount(), 1);
    EXPECT_TRUE(flash.shouldFlashToWhite);
    seconds(0.35);
    EXPECT_TRUE(flash.shouldFlashFromWhite);
    // The puffs must not appear while the screen is still turning white: there are none at 0.35 s
    // and three at 0.45 s.
    EXPECT_EQ(clouds(), 0);
    seconds(0.1);
    EXPECT_EQ(clouds(), 3);
    EXPECT_FALSE(component<engine::SpriteRenderer>("Hero").enabled());
    EXPECT_FALSE(component<engine::Button>("HUD/Canvas/Slash Button").interactable);
    EXPECT_TRUE(game::PlayerController::instance->stopInput);
    EXPECT_FALSE(object("Cargo Chest").activeSelf());
    // The end of the level still walks the vanished hero out: it sets the velocity itself.
    game::LevelManager::instance->EndLevel();
    frames(1);
    EXPECT_GT(game::PlayerController::instance->theRB->velocity().x, 5);
}

TEST_F(StoryTellerTest, TheCutSceneButtonLeavesEvenAPausedGame) {
    // The panel is opened by hand, so that its closing is seen to come from the call.
    object("Level Managers/Level HUD/Canvas/Level End Panel").setActive(true);
    engine::Time::setTimeScale(0);
    teller().toCutScene();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(uiSound(0).playCount(), 1);
    EXPECT_FALSE(object("Level Managers/Level HUD/Canvas/Level End Panel").activeSelf());
    EXPECT_TRUE(game::UIController::instance->shouldFadeToBlack);
    seconds(3.45);
    EXPECT_EQ(sceneName(), "Chapter 9");
    seconds(0.1);
    EXPECT_EQ(sceneName(), "Last Chapter Cut Scene");
}

} // namespace
