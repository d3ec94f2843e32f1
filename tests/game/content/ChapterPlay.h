#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {
class LevelManager;
}

namespace app {
class GameHost;
}

// A chapter played by step plans, one store for the whole chapter as a player would play it: each level from
// the map to its exit, with its results saved, the map opening each level once the one before is cleared.
// The hero carries the store's health and slash upgrades, so that the plain plans survive.
struct ChapterPlay {
    struct Run {
        const char* scene;
        const char* plan; // in the fixtures folder
        bool boss = false;
        int bosses = 1;             // the objective bosses a boss level holds
        bool mobCountsSaved = true; // the captain's payment ends his coast without them
    };

    // `clearedBefore` is the level the chapter's first one follows on the map; `checkBoss` tests the boss
    // of a boss level after its run.
    // `soulPointsTotal`: the stored total the chapter starts with; `hpUpgrade`: the store's health upgrade
    // the hero carries. `afterFrame`, when set, watches every frame played in the levels.
    static void play(const std::vector<Run>& runs, const char* clearedBefore,
                     const std::function<void()>& checkBoss, int soulPointsTotal = 0, int hpUpgrade = 100,
                     const std::function<void(app::GameHost&)>& afterFrame = {});

    // The level end saved the run's results (with `mobCounts`, the mob counts too): in a store fresh for the
    // level, this run's own.
    static void expectResultsSaved(const std::string& scene, const game::LevelManager& level,
                                   bool mobCounts = true);
};
