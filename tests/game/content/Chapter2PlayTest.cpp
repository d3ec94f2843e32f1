// Chapter 2 played by step plans, one store for the whole chapter as a player would play it: each level from
// its start to its exit (in "Chapter 2-3" through the dragon queen), with its results saved, and the map
// opening each level once the one before is cleared. The hero carries the store's health and slash
// upgrades, so that the plain plans survive.
#include <gtest/gtest.h>

#include <string>

#include "PlayPlan.h"
#include "app/common/GameHost.h"
#include "engine/core/World.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/level/BossActivation.h"
#include "game/core/level/LevelManager.h"
#include "game/enemies/drakes/DragonQueenController.h"
#include "game/frontend/MapPoint.h"

namespace {

struct PlannedRun {
    const char* scene;
    const char* plan;
    bool boss;
};

bool mapPointLocked(app::GameHost& host, std::string_view level) {
    for (auto& p : host.world().findObjectsOfType<game::MapPoint>())
        if (p->isLevel && p->levelToLoad == level) return p->isLocked;
    ADD_FAILURE() << "no map point for " << level;
    return true;
}

} // namespace

TEST(Chapter2PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    const PlannedRun runs[] = {{"Chapter 2-1", "chapter_2-1_plan.txt", false},
                               {"Chapter 2-2", "chapter_2-2_plan.txt", false},
                               {"Chapter 2-3", "chapter_2-3_plan.txt", true}};
    game::DragonQueenController::instanceDragonQueenMoreth.reset();
    app::HostOptions options;
    options.memoryStore = true;
    app::GameHost host(options);
    std::string err;
    ASSERT_TRUE(host.start(err)) << err;
    game::Saves::setInt(game::SaveKeys::attackDamage[0], 10);
    game::Saves::setBool(game::SaveKeys::hpUpgradePurchased, true);
    game::Saves::setInt(game::SaveKeys::hpUpgrade, 100);
    game::Saves::setInt(std::string("Chapter 1-3") + std::string(game::SaveKeys::unlocked), 1);

    for (size_t i = 0; i < std::size(runs); ++i) {
        const PlannedRun& r = runs[i];
        SCOPED_TRACE(r.scene);
        ASSERT_TRUE(host.loadScene("Map Menu", err)) << err;
        host.frame(1.0 / 60);
        EXPECT_FALSE(mapPointLocked(host, r.scene));
        if (i + 1 < std::size(runs)) {
            EXPECT_TRUE(mapPointLocked(host, runs[i + 1].scene));
        }

        std::vector<PlayStep> steps;
        const std::string file = std::string(BRANNOK_TEST_FIXTURES) + "/" + r.plan;
        ASSERT_TRUE(PlayPlan::load(file, steps, err)) << err;
        ASSERT_TRUE(host.loadScene(r.scene, err)) << err;
        const float mobs = game::LevelManager::instance->Mobs;
        ASSERT_TRUE(PlayPlan::play(host, steps, r.scene, err)) << err;

        EXPECT_EQ(game::Saves::getInt(std::string(r.scene) + std::string(game::SaveKeys::unlocked)), 1);
        const auto& level = *game::LevelManager::instance;
        EXPECT_LT(level.Mobs, mobs);
        EXPECT_FLOAT_EQ(level.mobsPlayerKilled, mobs - level.Mobs);
        EXPECT_FLOAT_EQ(level.Enemies, 0);
        if (r.boss) {
            const auto& queen = game::DragonQueenController::instanceDragonQueenMoreth;
            ASSERT_TRUE(queen.alive());
            EXPECT_TRUE(queen->dragonQueenMorethDead);
            EXPECT_TRUE(queen->hasSwitched);
            EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
            EXPECT_EQ(level.enemiesKilledInLevel, static_cast<int>(level.mobsPlayerKilled) + 1);
        }
    }
    ASSERT_TRUE(host.loadScene("Map Menu", err)) << err;
    host.frame(1.0 / 60);
    EXPECT_FALSE(mapPointLocked(host, "Chapter 2-3"));
}
