/*
 * Runs the separate simulator program on Chapter 1-1 with a scripted input file and checks the
 * JSON state it dumps at the end. Each test makes a temporary directory, which holds both the save
 * data and the dump, so no test sees another's progress. The two tests stop the same script at
 * different times: once shortly after a respawn, once after the end of the level. The object and
 * field helpers then look up values in the dump by object path.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Json.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

namespace {

const std::string kScript = std::string(BRANNOK_TEST_FIXTURES) + "/chapter_1_1_playthrough.txt";

// Plays the script for `seconds` in the headless runner with a fresh store and returns its dump.
engine::Json play(const TempDir& dir, double seconds) {
    const std::string dump = dir.file("dump.json");
    ProgramResult r = runProgram(BRANNOK_SIM_PATH,
                                 {"--scene", "Chapter 1-1", "--seconds", std::to_string(seconds), "--input",
                                  kScript, "--data-dir", dir.path(), "--dump", dump},
                                 {}, {"BRANNOK_CONTENT_DIR", "BRANNOK_DATA_DIR"});
    // A non-fatal check, because ASSERT macros can't be used in a function that returns a value.
    // The caller goes on to test the returned document itself.
    EXPECT_EQ(r.status, 0) << r.err;
    std::ifstream in(dump);
    // With exceptions turned off, a missing or broken dump gives a discarded value, which the
    // tests check with is_discarded() before they read anything.
    return engine::Json::parse(in, nullptr, false);
}

// Returns a reference into the dump, so the dump must outlive it. For an unknown path the test is
// marked failed and the reference goes to a static null value, which stays valid after the return.
const engine::Json& object(const engine::Json& dump, const std::string& path) {
    for (const auto& o : dump["objects"])
        if (o["path"] == path) return o;
    static const engine::Json none;
    ADD_FAILURE() << "no object " << path;
    return none;
}

const engine::Json& field(const engine::Json& dump, const std::string& path, const char* component,
                          const char* name) {
    return object(dump, path)["components"][component][name];
}

TEST(Chapter11Playthrough, DiesRespawnsAtTheLastCheckpointAndGoesOn) {
    TempDir dir;
    const engine::Json d = play(dir, 15.5); // 2.5 s after the dead panel's "Last Checkpoint"
    ASSERT_FALSE(d.is_discarded());
    const engine::Json& pos = object(d, "Hero")["position"];
    EXPECT_NEAR(pos[0].get<float>(), 25, 0.1);
    EXPECT_NEAR(pos[1].get<float>(), -2.2, 0.15);
    EXPECT_EQ(field(d, "Level Managers/Checkpoint Controller", "CheckpointController", "spawnPoint")[0]
                  .get<float>(),
              25);
    EXPECT_EQ(field(d, "Hero", "PlayerHealthController", "currentHealth"),
              field(d, "Hero", "PlayerHealthController", "maxHealth"));
    EXPECT_EQ(field(d, "Hero", "PlayerHealthController", "deathCheck"),
              true); // control comes back 2.8 s after the move
    EXPECT_EQ(field(d, "Level Managers/Level Manager", "LevelManager", "chestsCollected"), 1);
    EXPECT_EQ(d["store"].size(), 0u) << "nothing is saved before the end of the level";
}

TEST(Chapter11Playthrough, EndsWithTheGoldStarAndSavesTheResults) {
    TempDir dir;
    const engine::Json d = play(dir, 38);
    ASSERT_FALSE(d.is_discarded());
    const std::string panel = "Level Managers/Level HUD/Canvas/Level End Panel";
    EXPECT_EQ(object(d, panel)["active"], true);
    EXPECT_EQ(object(d, panel + "/Gold Star")["active"], true);
    EXPECT_EQ(object(d, panel + "/Silver Star")["active"], false);
    EXPECT_EQ(object(d, panel + "/Plus Fifty")["active"], true);

    const engine::Json& level = object(d, "Level Managers/Level Manager")["components"]["LevelManager"];
    const int souls = level["soulPointsCollected"];
    // A lower bound, as chests and crates draw their number of orbs at random. The exact count is
    // read from the dump and reused below for the HUD text and the saved values.
    EXPECT_GE(souls, 12) << "the placed orbs, the chests' and the crate's";
    EXPECT_EQ(level["chestsCollected"], 2);
    EXPECT_EQ(field(d, "Level Managers/Level HUD/Canvas/Soul Points/Count", "Text", "text"),
              std::to_string(souls));

    const engine::Json& store = d["store"];
    EXPECT_EQ(store["Chapter 1-1_unlocked"]["value"], 1);
    EXPECT_EQ(store["CurrentLevel"]["value"], "Chapter 1-1");
    EXPECT_EQ(store["Chapter 1-1_soulPoints"]["value"], souls);
    EXPECT_EQ(store["Chapter 1-1_chests"]["value"], 2);
    EXPECT_EQ(store["Chapter 1-1_mobs"]["value"], 0.0);
    EXPECT_EQ(store["Chapter 1-1_mobsPlayerKilled"]["value"], 0.0);
    // The store began empty, so the total is this run's points plus the 50 for the first gold
    // star: 12 souls would give 62.
    EXPECT_EQ(store["_soulPointsTotal"]["value"], souls + 50);
    EXPECT_EQ(store["_theSearchRewards"]["value"], true);
}

} // namespace
