// Chapter 9 played by its step plan from the map through the castle, the king's fight and fall and the
// storyteller's rescue to the end panel, whose button leads through the closing cut scene to the credits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ChapterPlay.h"
#include "PlayPlan.h"
#include "app/common/GameHost.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/level/LevelManager.h"
#include "game/enemies/castle/AtraKingController.h"
#include "game/frontend/MapPoint.h"

namespace {

constexpr double kDt = 1.0 / 60;

bool mapPointLocked(app::GameHost& host, std::string_view level) {
    for (auto& p : host.world().findObjectsOfType<game::MapPoint>())
        if (p->isLevel && p->levelToLoad == level) return p->isLocked;
    ADD_FAILURE() << "no map point for " << level;
    return true;
}

bool runUntil(app::GameHost& host, double limit, const std::function<bool()>& done) {
    for (double t = 0; t < limit; t += kDt) {
        if (done()) return true;
        host.frame(kDt);
    }
    return done();
}

} // namespace

TEST(Chapter9PlayTest, ThePlanPlaysThroughTheKingAndTheRescueAndTheEndLeadsToTheCredits) {
    app::HostOptions options;
    options.memoryStore = true;
    app::GameHost host(options);
    std::string err;
    ASSERT_TRUE(host.start(err)) << err;
    game::Saves::setInt(game::SaveKeys::attackDamage[0], 10);
    game::Saves::setBool(game::SaveKeys::hpUpgradePurchased, true);
    // The plan only slashes and walks into every darkball a player would dodge: at the end of the game its
    // hero carries twice the health the other chapters' plans start with.
    game::Saves::setInt(game::SaveKeys::hpUpgrade, 200);
    game::Saves::setInt(std::string("Chapter 8-3") + std::string(game::SaveKeys::unlocked), 1);

    ASSERT_TRUE(host.loadScene("Map Menu", err)) << err;
    host.frame(kDt);
    EXPECT_FALSE(mapPointLocked(host, "Chapter 9"));

    std::vector<PlayStep> steps;
    ASSERT_TRUE(PlayPlan::load(std::string(BRANNOK_TEST_FIXTURES) + "/chapter_9_plan.txt", steps, err))
        << err;
    ASSERT_TRUE(host.loadScene("Chapter 9", err)) << err;
    const float mobs = game::LevelManager::instance->Mobs;
    ASSERT_TRUE(PlayPlan::play(host, steps, "Chapter 9", err)) << err;

    const auto& level = *game::LevelManager::instance;
    EXPECT_TRUE(game::AtraKingController::instanceAtraKing->AtraKingDead);
    EXPECT_FLOAT_EQ(level.Enemies, 0);
    EXPECT_FLOAT_EQ(level.mobsPlayerKilled, mobs - level.Mobs);
    EXPECT_EQ(game::Saves::getInt("Chapter 9" + std::string(game::SaveKeys::unlocked)), 1);
    ChapterPlay::expectResultsSaved("Chapter 9", level);

    // The end panel's button goes on to the closing cut scene, which pays once and leads to the credits.
    engine::Object* panel = host.world().findPath("Level Managers/Level HUD/Canvas/Level End Panel");
    ASSERT_TRUE(runUntil(host, 5, [&] { return panel->activeInHierarchy(); }));
    host.frame(kDt);
    host.world()
        .findPath("Level Managers/Level HUD/Canvas/Level End Panel/Map Button")
        ->getComponent<engine::Button>()
        ->click();
    const auto scene = [&] { return host.engine().scenes().activeSceneName(); };
    ASSERT_TRUE(runUntil(host, 5, [&] { return scene() == "Last Chapter Cut Scene"; }));
    const int soul = game::Saves::getInt(game::SaveKeys::soulPointsTotal);
    ASSERT_TRUE(runUntil(
        host, 146, [&] { return host.world().findPath("Canvas/Congratulations Panel")->activeSelf(); }));
    EXPECT_EQ(game::Saves::getInt(game::SaveKeys::soulPointsTotal), soul + 1000);
    host.world()
        .findPath("Canvas/Congratulations Panel/Credits Button")
        ->getComponent<engine::Button>()
        ->click();
    EXPECT_TRUE(runUntil(host, 4, [&] { return scene() == "Credits"; }));
}
