#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using engine::Json;

namespace {

// A new player through the headless runner, one run a stage, the store carried over in one data folder; the
// last runs are the restart that must keep the sound settings.
class JourneyTest : public ::testing::Test {
  protected:
    Json run(std::vector<std::string> args, const std::string& script = {}) {
        args.insert(args.begin(), {"--data-dir", data.path(), "--dump", "-"});
        if (!script.empty()) {
            args.push_back("--input");
            args.push_back(std::string(BRANNOK_TEST_FIXTURES) + "/journey/" + script);
        }
        const ProgramResult r =
            runProgram(BRANNOK_SIM_PATH, args, {}, {"BRANNOK_CONTENT_DIR", "BRANNOK_DATA_DIR"});
        EXPECT_EQ(r.status, 0) << r.err;
        return r.status == 0 ? Json::parse(r.out) : Json::object();
    }
    static const Json& object(const Json& dump, const std::string& path) {
        static const Json none = Json::object();
        for (const auto& o : dump["objects"])
            if (o["path"] == path) return o;
        ADD_FAILURE() << "no object " << path;
        return none;
    }
    static const Json& field(const Json& dump, const std::string& path, const std::string& component,
                             const std::string& name) {
        return object(dump, path)["components"][component][name];
    }
    static Json stored(const Json& dump, const std::string& key) {
        return dump["store"].contains(key) ? dump["store"][key]["value"] : Json();
    }
    TempDir data;
};

TEST_F(JourneyTest, FromTheMainMenuThroughTheFirstLevelAndTheStoreToAnUpgradedHero) {
    // Main menu, intro, map, "Chapter 1-1".
    Json d = run({"--seconds", "7"}, "1-first-start.input");
    EXPECT_EQ(d["scene"]["name"], "Chapter 1-1");
    EXPECT_EQ(stored(d, "_checkIntroScene"), true);

    // Cleared with a gold star, back on the map: the next level open and the results shown.
    d = run({"--scene", "Chapter 1-1", "--seconds", "34"}, "2-clear-first-level.input");
    ASSERT_EQ(d["scene"]["name"], "Map Menu");
    EXPECT_EQ(stored(d, "Chapter 1-1_unlocked"), 1);
    EXPECT_EQ(stored(d, "CurrentLevel"), "Chapter 1-1");
    EXPECT_EQ(field(d, "Map/Chapter 1-2", "MapPoint", "isLocked"), false);
    EXPECT_EQ(object(d, "Map/Chapter 1-2/Lock")["active"], false);
    EXPECT_EQ(object(d, "Map/Chapter 1-1/Star Complete")["active"], true);
    EXPECT_EQ(object(d, "Map/Chapter 1-1/Star Uncomplete")["active"], false);
    EXPECT_EQ(field(d, "Marker", "LSPlayer", "currentPoint"), "Map/Chapter 1-1");
    EXPECT_EQ(object(d, "Canvas/Level Info")["active"], true);
    const int soul = stored(d, "Chapter 1-1_soulPoints").get<int>();
    EXPECT_GT(soul, 0);
    EXPECT_EQ(field(d, "Canvas/Level Info/Soul Points Found", "Text", "text"),
              "Found: " + std::to_string(soul));
    EXPECT_EQ(field(d, "Canvas/Level Info/Chests Found", "Text", "text"), "Found: 2");

    // The store and the skill shop: Slash & Cut 1 for the 5 Gold Points it costs (Gold Points come only from
    // the end of the game, so the run is given them), then the first level again.
    d = run({"--scene", "Map Menu", "--set", "_goldPointsTotal=int:5", "--seconds", "7.5"},
            "3-store-and-level.input");
    ASSERT_EQ(d["scene"]["name"], "Chapter 1-1");
    EXPECT_EQ(stored(d, "_goldPointsTotal"), 0);
    EXPECT_EQ(stored(d, "_brannokSlashCut1"), true);
    EXPECT_EQ(field(d, "Hero", "PlayerController", "attack1Damage"), 2)
        << "the upgrade is in force in the level";
}

TEST_F(JourneyTest, TheSoundSwitchesSilenceTheGameAndStayOffAfterARestart) {
    Json d = run({"--seconds", "3.5"}, "4-settings-off.input");
    ASSERT_EQ(d["scene"]["name"], "Main Menu");
    EXPECT_EQ(stored(d, "_music"), false);
    EXPECT_EQ(stored(d, "_sfx"), false);
    EXPECT_EQ(field(d, "Menu Music", "AudioSource", "volume"), 0);

    d = run({"--scene", "Settings", "--seconds", "1"});
    EXPECT_EQ(field(d, "Settings", "MusicSFXController", "musicOn"), false);
    EXPECT_EQ(field(d, "Settings", "MusicSFXController", "sfxOn"), false);
    EXPECT_EQ(object(d, "Canvas/Music Off/Selected")["active"], true);
    EXPECT_EQ(object(d, "Canvas/Effects Off/Selected")["active"], true);
    EXPECT_EQ(field(d, "Menu Music", "AudioSource", "volume"), 0);

    d = run({"--scene", "Chapter 1-1", "--seconds", "1"});
    EXPECT_EQ(field(d, "AudioManager", "AudioManager", "musicOn"), false);
    EXPECT_EQ(field(d, "AudioManager", "AudioManager", "sfxOn"), false);
    for (const auto& s : d["sounds"]["playing"])
        ADD_FAILURE() << "playing: " << s.dump();
}

} // namespace
