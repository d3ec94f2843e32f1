/*
 * Checks how a level ends: the exit opens, the hero walks out, the results are saved and the end
 * panel shows its stars and reward. Most tests call start, which loads the level under a chosen
 * name and overwrites the LevelManager's counters, and then endAndWait, which runs past the moment
 * of saving. The store belongs to the host and not to the scene, so values written before start
 * are seen by the run, and a second start in the same test sees what the first run saved. Two
 * parameterized tables cover the best results and the star rewards.
 */
#include <climits>
#include <optional>

#include "LevelFixture.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/CameraController.h"

using game::LevelManager;

namespace {

// The first three fields are what is left in the level and decide between gold and silver; the
// others are what the player achieved. The defaults leave nothing over, so an empty initializer is
// a gold run worth 7 souls.
struct LevelRun {
    float enemies = 0, chests = 0, mobs = 0;
    int souls = 7, chestsOpened = 2;
    float killed = 4;
};

class LevelEndTest : public LevelFixture {
  protected:
    void start(const std::string& scene, const LevelRun& run) {
        loadAs("level.json", scene);
        // Fetched after the load, since the instance belongs to the scene just loaded. The
        // counters are set before the two frames, so that the exit and the HUD work from them.
        LevelManager& lm = *LevelManager::instance;
        lm.Enemies = run.enemies;
        lm.Chests = run.chests;
        lm.Mobs = run.mobs;
        lm.soulPointsCollected = run.souls;
        lm.chestsCollected = run.chestsOpened;
        lm.mobsPlayerKilled = run.killed;
        frames(2);
    }
    void endAndWait() {
        LevelManager::instance->EndLevel();
        // The panel and the save come about two seconds after EndLevel; at 1.8 s neither is there
        // yet, as the walk-out test below checks.
        seconds(2.1);
    }
    bool shown(const std::string& path) { return object(path).activeSelf(); }
    static constexpr const char* kPanel = "Level Managers/Level HUD/Canvas/Level End Panel";
};

// One row: what the store holds before the run and what it must hold after it. When stored is
// false the keys are not written at all, so the zeros in that row are unused.
struct BestCase {
    const char* what;
    bool stored;
    int souls, chests;
    float killed, mobs;
    // Expected after a run of 7 souls, 2 chests, 4 killed, 2 mobs left.
    int wantSouls, wantChests;
    float wantKilled, wantMobs;
};

class BestResults : public LevelEndTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(BestResults, KeepTheBestOfEachKey) {
    const BestCase& c = GetParam();
    if (c.stored) {
        store().setInt("Chapter 1-2_soulPoints", c.souls);
        store().setInt("Chapter 1-2_chests", c.chests);
        store().setFloat("Chapter 1-2_mobsPlayerKilled", c.killed);
        store().setFloat("Chapter 1-2_mobs", c.mobs);
    }
    store().setInt("_soulPointsTotal", 100);
    // One chest and two mobs are left over, so the run earns silver and no bonus. The total
    // therefore grows by the 7 souls alone, from 100 to 107.
    start("Chapter 1-2", {.chests = 1, .mobs = 2});
    endAndWait();
    // The default of -1 can't be a real result, so a key that was never saved fails the check.
    EXPECT_EQ(store().getInt("Chapter 1-2_soulPoints", -1), c.wantSouls);
    EXPECT_EQ(store().getInt("Chapter 1-2_chests", -1), c.wantChests);
    EXPECT_FLOAT_EQ(store().getFloat("Chapter 1-2_mobsPlayerKilled", -1), c.wantKilled);
    // For mobs left the lower number is the better one: a stored 5 gives way to 2, while a stored
    // 1 stays. The three results above keep the higher number.
    EXPECT_FLOAT_EQ(store().getFloat("Chapter 1-2_mobs", -1), c.wantMobs);
    // Whatever the bests, the run is saved as cleared and its points are added.
    EXPECT_EQ(store().getInt("Chapter 1-2_unlocked", 0), 1);
    EXPECT_EQ(store().getString("CurrentLevel"), "Chapter 1-2");
    EXPECT_EQ(store().getInt("_soulPointsTotal"), 107);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BestResults,
    ::testing::Values(BestCase{"nothing stored", false, 0, 0, 0, 0, 7, 2, 4, 2},
                      BestCase{"stored worse than the run", true, 3, 1, 1, 5, 7, 2, 4, 2},
                      BestCase{"stored better than the run", true, 9, 3, 6, 1, 9, 3, 6, 1},
                      BestCase{"stored equal to the run", true, 7, 2, 4, 2, 7, 2, 4, 2}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in parameter names, so the spaces
        // of the description are replaced.
        std::string n = info.param.what;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

// One row: a scene, a run and whether the reward was already paid, with the star and the bonus to
// expect.
struct StarCase {
    const char* scene;
    LevelRun run;
    bool flagStored;
    bool gold;
    int reward;
    const char* flagKey; // nullptr: not a level
};

class Stars : public LevelEndTest, public ::testing::WithParamInterface<StarCase> {};

TEST_P(Stars, GoldOnlyWhenNothingIsLeftAndTheFirstGoldPaysOnce) {
    const StarCase& c = GetParam();
    if (c.flagStored) store().setBool(c.flagKey, true);
    store().setInt("_soulPointsTotal", 20);
    start(c.scene, c.run);
    endAndWait();
    EXPECT_EQ(shown(std::string(kPanel) + "/Gold Star"), c.gold);
    EXPECT_EQ(shown(std::string(kPanel) + "/Silver Star"), !c.gold);
    EXPECT_EQ(shown(std::string(kPanel) + "/Plus Fifty"), c.reward > 0);
    // The souls are added for gold and silver alike. From 20, a first gold gives 20 + 7 + 50 = 77
    // and a repeated gold or a silver gives 27.
    EXPECT_EQ(store().getInt("_soulPointsTotal"), 20 + c.run.souls + c.reward);
    EXPECT_EQ(store().getInt(std::string(c.scene) + "_unlocked", 0), 1);
    EXPECT_EQ(store().getString("CurrentLevel"), c.scene);
    if (c.flagKey) {
        EXPECT_EQ(store().getBool(c.flagKey, false), c.flagStored || c.reward > 0);
        // The flag in memory must agree with the stored one, so that the running level also knows
        // that the reward was paid.
        EXPECT_EQ(LevelManager::instance->rewardFlag(game::SaveKeys::levelIndex(c.scene)),
                  c.flagStored || c.reward > 0);
    }
}

// The three silver rows each leave one thing over, which shows that a single enemy, chest or mob
// is enough to lose the gold. The last row is a scene that is not a level: it gets the gold star
// but has no flag and pays nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Stars,
    ::testing::Values(StarCase{"Chapter 3-2", {}, false, true, 50, "_gunsSwordsRewards"},
                      StarCase{"Chapter 3-2", {}, true, true, 0, "_gunsSwordsRewards"},
                      StarCase{"Chapter 3-2", {.chests = 1}, false, false, 0, "_gunsSwordsRewards"},
                      StarCase{"Chapter 3-2", {.enemies = 1}, false, false, 0, "_gunsSwordsRewards"},
                      StarCase{"Chapter 3-2", {.mobs = 1}, false, false, 0, "_gunsSwordsRewards"},
                      StarCase{"Chapter 4-3", {}, false, true, 50, "_\u0131AmHungryRewards"},
                      StarCase{"Chapter 9", {}, false, true, 50, "_beginningOfTheEndRewards"},
                      StarCase{"Test Arena", {}, false, true, 0, nullptr}));

TEST_F(LevelEndTest, TheDotlessKeyIsNotTheLatinOne) {
    // The real key starts with U+0131, the dotless i, which is a different byte sequence in UTF-8.
    // Changing its spelling would lose the flag in existing saves and pay the reward twice.
    store().setBool("_iAmHungryRewards", true); // a look-alike key must not count as paid
    store().setInt("_soulPointsTotal", 0);
    start("Chapter 4-3", {});
    endAndWait();
    EXPECT_EQ(store().getInt("_soulPointsTotal"), 7 + 50);
    EXPECT_TRUE(store().getBool("_\u0131AmHungryRewards"));
    EXPECT_TRUE(LevelManager::instance->ıAmHungry);
}

TEST_F(LevelEndTest, PerLevelKeysOfTheLastLevelHaveNoSecondNumber) {
    start("Chapter 9", {});
    endAndWait();
    // Tested with has() because a clean run saves 0 mobs left, which a read with a default of 0
    // couldn't tell from a missing key.
    for (const char* key : {"Chapter 9_unlocked", "Chapter 9_soulPoints", "Chapter 9_chests",
                            "Chapter 9_mobsPlayerKilled", "Chapter 9_mobs"})
        EXPECT_TRUE(store().has(key)) << key;
}

TEST_F(LevelEndTest, ALaterGoldClearOfTheSameLevelPaysNothing) {
    store().setInt("_soulPointsTotal", 0);
    start("Chapter 2-1", {});
    endAndWait();
    EXPECT_EQ(store().getInt("_soulPointsTotal"), 57);
    start("Chapter 2-1", {}); // a new run: the flag is loaded on the first frame
    EXPECT_TRUE(LevelManager::instance->fireIceRock0);
    endAndWait();
    // The second run adds its 7 souls to 57 and no bonus.
    EXPECT_EQ(store().getInt("_soulPointsTotal"), 64);
    EXPECT_FALSE(shown(std::string(kPanel) + "/Plus Fifty"));
}

TEST_F(LevelEndTest, ATotalNearTheLimitSaturatesInsteadOfWrapping) {
    // The 7 souls still fit, but the bonus of 50 goes past the limit: the sum would be 47 too
    // high. Signed overflow is undefined in C++, so the total has to be capped before it is
    // stored.
    store().setInt("_soulPointsTotal", INT_MAX - 10);
    start("Chapter 1-1", {});
    endAndWait();
    EXPECT_EQ(store().getInt("_soulPointsTotal"), INT_MAX);
    EXPECT_TRUE(store().getBool("_theSearchRewards"));
}

TEST_F(LevelEndTest, TheEndWalksTheHeroOutThenShowsThePanelWithItsSounds) {
    start("Chapter 1-1", {});
    auto& hero = *game::PlayerController::instance;
    LevelManager::instance->EndLevel();
    frames(1);
    EXPECT_TRUE(hero.stopInput);
    EXPECT_TRUE(game::CameraController::instance->stopFollow);
    // The walk-out drives the body at the normal run speed although player input is stopped.
    EXPECT_NEAR(hero.theRB->velocity().x, hero.moveSpeed, 1e-3);
    seconds(1.8);
    EXPECT_FALSE(shown(kPanel));
    EXPECT_FALSE(store().has("Chapter 1-1_unlocked"));
    seconds(0.3); // 2.1 s
    EXPECT_TRUE(shown(kPanel));
    EXPECT_EQ(sound(34).playCount(), 0);
    seconds(0.2); // 2.3 s
    EXPECT_EQ(sound(34).playCount(), 1);
    EXPECT_EQ(sound(13).playCount(), 0);
    seconds(1.5); // 3.8 s
    EXPECT_EQ(sound(13).playCount(), 1);
}

TEST_F(LevelEndTest, OneEndPerRunWhateverTouchesTheExitAgain) {
    store().setInt("_soulPointsTotal", 0);
    // The chest left over makes this a silver run, so the total after one end is exactly 7. A
    // second end would make it 14.
    start("Chapter 1-1", {.chests = 1});
    frames(2); // the exit opens: no objective enemy is left
    engine::Object& hero = object("Hero");
    engine::Object& exit = object("Exit Sign");
    EXPECT_TRUE(exit.getComponent<engine::Collider2D>()->isTrigger());
    hero.setPosition(exit.position());
    frames(3);
    EXPECT_TRUE(LevelManager::instance->levelEnded);
    seconds(2.5);
    EXPECT_EQ(store().getInt("_soulPointsTotal"), 7);
    hero.setPosition({0, -2.29}); // out and back in, and the entry point called again
    frames(3);
    hero.setPosition(exit.position());
    frames(3);
    LevelManager::instance->EndLevel();
    seconds(2.5);
    EXPECT_EQ(store().getInt("_soulPointsTotal"), 7);
}

TEST_F(LevelEndTest, TheExitBarsTheWayWhileAnObjectiveEnemyIsLeft) {
    start("Chapter 1-1", {.enemies = 1});
    frames(2);
    auto exit = object("Exit Sign").getComponent<engine::Collider2D>();
    // While it is not a trigger the exit is a solid collider, so it blocks the hero and can't
    // report an entry that would end the level.
    EXPECT_FALSE(exit->isTrigger());
    engine::Object& hero = object("Hero");
    hero.setPosition(object("Exit Sign").position() + engine::Vec2{-2, 0});
    runAxis(1);
    seconds(1);
    runAxis(0);
    EXPECT_FALSE(LevelManager::instance->levelEnded);
    // The hero started 2 units to the left and ran right for a second, so he must have been
    // stopped in front of the sign.
    EXPECT_LT(hero.position().x, object("Exit Sign").position().x - 0.5f);
    LevelManager::instance->Enemies = 0;
    frames(2);
    EXPECT_TRUE(exit->isTrigger());
    EXPECT_EQ(
        component<engine::Text>("Level Managers/Level HUD/Canvas/Objectives Panel/Status/Objective Text")
            .text,
        "Current Status: Completed.");
}

} // namespace
