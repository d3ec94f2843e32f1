// Chapter 1 played by input scripts, as the headless runner plays it: the hero runs right, slashing and
// double-jumping, through every bandit in the way to the exit; in "Chapter 1-3" the hero turns Invincible on
// meeting the chief, who gives up before the exit opens. The hero
// carries the store's health and slash upgrades, so that the plain script survives.
#include <gtest/gtest.h>

#include <string>

#include "ScriptedRun.h"
#include "app/common/GameHost.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/level/BossActivation.h"
#include "game/core/level/LevelManager.h"
#include "game/enemies/bandits/BanditBossController.h"

namespace {

struct ScriptedRun {
    const char* scene;
    const char* script;
    bool boss;
};

} // namespace

TEST(Chapter1PlayTest, ScriptedRunsReachTheExit) {
    const ScriptedRun runs[] = {{"Chapter 1-2", "chapter_1-2_run.txt", false},
                                {"Chapter 1-3", "chapter_1-3_run.txt", true}};
    for (const ScriptedRun& r : runs) {
        SCOPED_TRACE(r.scene);
        engine::PublishedInstances::resetAll();
        app::HostOptions options;
        options.memoryStore = true;
        app::GameHost host(options);
        startScriptedRun(host, r.scene, r.script);
        if (HasFatalFailure()) return;
        const float mobs = game::LevelManager::instance->Mobs;

        const std::string unlocked = std::string(r.scene) + std::string(game::SaveKeys::unlocked);
        for (int i = 0; i < 100 * 60 && !game::Saves::hasKey(unlocked); ++i)
            host.frame(1.0 / 60);
        ASSERT_FALSE(host.engine().failed()) << host.engine().failure();

        EXPECT_EQ(game::Saves::getInt(unlocked), 1);
        const auto& level = *game::LevelManager::instance;
        EXPECT_LT(level.Mobs, mobs);
        EXPECT_FLOAT_EQ(level.mobsPlayerKilled, mobs - level.Mobs);
        EXPECT_FLOAT_EQ(level.Enemies, 0);
        if (r.boss) {
            const auto& boss = game::BanditBossController::instanceBanditBoss;
            ASSERT_TRUE(boss.alive());
            EXPECT_TRUE(boss->dead);
            EXPECT_TRUE(boss->hasSwitched);
            EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
            EXPECT_EQ(level.enemiesKilledInLevel, static_cast<int>(level.mobsPlayerKilled) + 1);
        }
    }
}
