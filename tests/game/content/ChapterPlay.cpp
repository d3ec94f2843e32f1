/*
 * Plays a list of levels in one game host and checks what each leaves behind. Every run goes to
 * the map to check the locks, loads its plan and level, plays it, then compares the level
 * manager's counters with the saves. The store is shared by all runs, so the clear saved by one is
 * what opens the next on the map.
 */
#include "ChapterPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayPlan.h"
#include "ScriptedRun.h"
#include "app/common/GameHost.h"
#include "engine/core/Published.h"
#include "engine/core/World.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/level/LevelManager.h"
#include "game/frontend/MapPoint.h"

namespace {

// Needs the map scene to be loaded. A level without a map point is recorded as a failure here,
// because the returned true would otherwise satisfy a caller that expects a lock.
bool mapPointLocked(app::GameHost& host, std::string_view level) {
    for (auto& p : host.world().findObjectsOfType<game::MapPoint>())
        if (p->isLevel && p->levelToLoad == level) return p->isLocked;
    ADD_FAILURE() << "no map point for " << level;
    return true;
}

} // namespace

void ChapterPlay::expectResultsSaved(const std::string& scene, const game::LevelManager& level,
                                     bool mobCounts) {
    using game::SaveKeys::perLevel;
    namespace keys = game::SaveKeys;
    std::vector<std::string_view> saved = {keys::soulPoints, keys::chests};
    if (mobCounts) saved.insert(saved.end(), {keys::mobsPlayerKilled, keys::mobs});
    // Presence is checked before the values, so a result that was never written is reported by its
    // key and not as a wrong number.
    for (std::string_view suffix : saved)
        ASSERT_TRUE(game::Saves::hasKey(perLevel(scene, suffix))) << suffix << " not saved";
    EXPECT_EQ(game::Saves::getInt(perLevel(scene, keys::soulPoints)), level.soulPointsCollected);
    EXPECT_EQ(game::Saves::getInt(perLevel(scene, keys::chests)), level.chestsCollected);
    if (mobCounts) {
        EXPECT_FLOAT_EQ(game::Saves::getFloat(perLevel(scene, keys::mobsPlayerKilled)),
                        level.mobsPlayerKilled);
        EXPECT_FLOAT_EQ(game::Saves::getFloat(perLevel(scene, keys::mobs)), level.Mobs);
    }
    EXPECT_EQ(game::Saves::getString(keys::currentLevel), scene);
}

// The list of runs must not be empty, since the end reads its last element. A soulPointsTotal of 0
// leaves that save untouched, and afterFrame may be empty.
void ChapterPlay::play(const std::vector<Run>& runs, const char* clearedBefore,
                       const std::function<void()>& checkBoss, int soulPointsTotal, int hpUpgrade,
                       const std::function<void(app::GameHost&)>& afterFrame) {
    // Instances are reached through statics that outlive a host, so they are reset before the new
    // one is built.
    engine::PublishedInstances::resetAll();
    app::HostOptions options;
    options.memoryStore = true;
    app::GameHost host(options);
    startRun(host);
    // An assertion failing inside startRun returns only from there, so it has to be checked for
    // here.
    if (testing::Test::HasFatalFailure()) return;
    game::Saves::setInt(game::SaveKeys::hpUpgrade, hpUpgrade);
    std::string err;
    game::Saves::setInt(std::string(clearedBefore) + std::string(game::SaveKeys::unlocked), 1);
    if (soulPointsTotal) game::Saves::setInt(game::SaveKeys::soulPointsTotal, soulPointsTotal);

    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& r = runs[i];
        SCOPED_TRACE(r.scene);
        ASSERT_TRUE(host.loadScene("Map Menu", err)) << err;
        host.frame(1.0 / 60);
        EXPECT_FALSE(mapPointLocked(host, r.scene));
        // The next level must still be locked before this one is played; otherwise its opening
        // later would prove nothing.
        if (i + 1 < runs.size()) {
            EXPECT_TRUE(mapPointLocked(host, runs[i + 1].scene));
        }

        std::vector<PlayStep> steps;
        const std::string file = std::string(BRANNOK_TEST_FIXTURES) + "/" + r.plan;
        ASSERT_TRUE(PlayPlan::load(file, steps, err)) << err;
        ASSERT_TRUE(host.loadScene(r.scene, err)) << err;
        // Read before playing because the count falls with each kill: 12 at the start and 5 left
        // must mean 7 killed.
        const float mobs = game::LevelManager::instance->Mobs;
        ASSERT_TRUE(PlayPlan::play(host, steps, r.scene, err, [&] {
            // Calling an empty std::function throws, hence the test.
            if (afterFrame) afterFrame(host);
        })) << err;

        EXPECT_EQ(game::Saves::getInt(std::string(r.scene) + std::string(game::SaveKeys::unlocked)), 1);
        const auto& level = *game::LevelManager::instance;
        expectResultsSaved(r.scene, level, r.mobCountsSaved);
        if (!r.mobCountsSaved) {
            EXPECT_FALSE(game::Saves::hasKey(game::SaveKeys::perLevel(r.scene, game::SaveKeys::mobs)));
        }
        EXPECT_LT(level.Mobs, mobs);
        EXPECT_FLOAT_EQ(level.mobsPlayerKilled, mobs - level.Mobs);
        EXPECT_FLOAT_EQ(level.Enemies, 0);
        if (r.boss) {
            checkBoss();
            // Bosses count as enemies killed but not as mobs, so 7 mobs and 2 bosses make 9.
            EXPECT_EQ(level.enemiesKilledInLevel, static_cast<int>(level.mobsPlayerKilled) + r.bosses);
        }
    }
    ASSERT_TRUE(host.loadScene("Map Menu", err)) << err;
    host.frame(1.0 / 60);
    EXPECT_FALSE(mapPointLocked(host, runs.back().scene));
}
