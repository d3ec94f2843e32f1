// Every level scene's starting counters match what it holds: Mobs the regular enemies (hidden ones included),
// Enemies the objective bosses, map pieces, banners and eggs, Chests the chests. A chapter that brings new
// enemy classes adds them here.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/common/GameHost.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "game/core/SaveKeys.h"
#include "game/core/level/DestroyableObjects.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/PickUp.h"
#include "game/enemies/base/EnemiesBase.h"

namespace {

// Regular enemies: each death lowers Mobs.
const std::set<std::string> kMobClasses = {
    "BanditMeleeController",     "BanditAssassinController", "BanditBowmanController",
    "FireDrakeController",       "IceDrakeController",       "RockDrakeController",
    "GrayWolfController",        "SpiderHunterController",   "SpiderWebSpinnerController",
    "SpiderTrapmakerController", "PirateLooterController",   "PirateGunslingerController",
    "PirateFirebugController",   "PirateCannonController",   "SkeletonController",
    "NecromancerController",     "SnowHedgehogController",   "IceGiantController",
    "VampireLordControllerVer1", "LadyoftheNightController", "VampireBatController",
    "GoblinArcherController",    "GoblinKamikazeController", "OrcChampionController",
    "AtraDemonessController",    "AtraMageController",       "JhinController"};
// Objective bosses: their end lowers Enemies.
const std::set<std::string> kObjectiveClasses = {
    "BanditBossController", "DragonQueenController", "ZorkogController",
    "PirateBossController", "TheOldOneController",   "TheFilthController",
    "RashgukController",    "AtraKingController",    "GrimReaperController"};

// What a loaded level holds: each objective by its class, the chests and the regular enemies.
struct Held {
    std::vector<std::string> objectives;
    int chests = 0, mobs = 0;
};

bool isEgg(const game::DestroyableObjects& d) {
    return !d.animDestDragonEgg.empty() || !d.animIceDrakeEgg.empty() || !d.animFireDrakeEgg.empty();
}

Held heldIn(engine::World& world) {
    Held held;
    world.forEachObject([&](engine::Object& o) {
        for (const auto& c : o.components()) {
            const std::string type = c->type().name;
            if (auto* chest = dynamic_cast<game::PickUp*>(c.get());
                chest && !chest->isSoulPoint && !chest->isHeal)
                ++held.chests;
            // Objectives, though no enemies.
            if (type == "PirateMapController" || type == "OrcBannerController")
                held.objectives.push_back(type);
            if (auto* d = dynamic_cast<game::DestroyableObjects*>(c.get()); d && isEgg(*d))
                held.objectives.push_back("egg");
            if (!dynamic_cast<game::EnemiesBase*>(c.get())) continue;
            if (kMobClasses.count(type))
                ++held.mobs;
            else if (kObjectiveClasses.count(type))
                held.objectives.push_back(type);
            else
                ADD_FAILURE() << o.path() << ": enemy class " << type << " is in neither table of this test";
        }
    });
    return held;
}

} // namespace

TEST(LevelCountsTest, EveryLevelCountsWhatItHolds) {
    int levels = 0;
    for (std::string_view level : game::SaveKeys::levels) {
        const std::string name(level);
        app::HostOptions options;
        options.memoryStore = true;
        app::GameHost host(options);
        std::string err;
        ASSERT_TRUE(host.start(err)) << err;
        if (!std::filesystem::exists(host.content().scenePath(name))) continue;
        SCOPED_TRACE(name);
        ++levels;
        ASSERT_TRUE(host.loadScene(name, err)) << err;

        const Held held = heldIn(host.world());
        const auto& manager = game::LevelManager::instance;
        ASSERT_TRUE(manager.alive());
        EXPECT_FLOAT_EQ(manager->Mobs, static_cast<float>(held.mobs));
        EXPECT_FLOAT_EQ(manager->Chests, static_cast<float>(held.chests));
        EXPECT_FLOAT_EQ(manager->Enemies, static_cast<float>(held.objectives.size()));
    }
    EXPECT_GT(levels, 0);
}

// The war camp's gate opens at the boss death that leaves no objective: any other objective there, taken
// after the second death, would keep the gate shut for good.
TEST(LevelCountsTest, TheWarCampCountsExactlyItsTwoBosses) {
    app::HostOptions options;
    options.memoryStore = true;
    app::GameHost host(options);
    std::string err;
    ASSERT_TRUE(host.start(err)) << err;
    ASSERT_TRUE(host.loadScene("Chapter 7-3", err)) << err;

    Held held = heldIn(host.world());
    std::sort(held.objectives.begin(), held.objectives.end());
    EXPECT_EQ(held.objectives, (std::vector<std::string>{"RashgukController", "TheFilthController"}));
    ASSERT_TRUE(game::LevelManager::instance.alive());
    EXPECT_FLOAT_EQ(game::LevelManager::instance->Enemies, 2);
}
