#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using engine::Json;

namespace {
const std::string kSim = BRANNOK_SIM_PATH;
const std::string kFixture = std::string(BRANNOK_TEST_FIXTURES) + "/content";

ProgramResult sim(const TempDir& data, std::vector<std::string> args) {
    args.insert(args.begin(), {"--content", kFixture, "--data-dir", data.path()});
    return runProgram(kSim, args);
}
} // namespace

TEST(SimRunner, DumpsTheDocumentedSections) {
    TempDir data;
    auto r = sim(data, {"--scene", "Fixture", "--seconds", "2", "--set", "_soulPointsTotal=int:12", "--set",
                        "_ıAmHungryRewards=bool:true", "--set", "CurrentLevel=string:Chapter 1-1", "--set",
                        "a=b=vec2:1.5,-2", "--dump", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j = Json::parse(r.out);
    EXPECT_EQ(j["scene"]["name"], "Fixture");
    EXPECT_EQ(j["scene"]["index"], 0);
    EXPECT_EQ(j["frame"], 120);
    EXPECT_NEAR(j["time"]["real"].get<double>(), 2.0, 1e-9);
    EXPECT_EQ(j["time"]["timeScale"], 1.0);
    ASSERT_EQ(j["objects"].size(), 4u);
    EXPECT_EQ(j["objects"][2]["path"], "Crate#2");
    EXPECT_EQ(j["objects"][3]["path"], "Crate#2/Lid");
    EXPECT_EQ(j["objects"][3]["position"], Json::parse("[2.0, 0.5]"));
    EXPECT_EQ(j["objects"][0]["layer"], "Ground");
    EXPECT_EQ(j["store"]["_soulPointsTotal"], Json::parse(R"({"type": "int", "value": 12})"));
    EXPECT_EQ(j["store"]["_ıAmHungryRewards"]["value"], true);
    EXPECT_EQ(j["store"]["CurrentLevel"]["value"], "Chapter 1-1");
    EXPECT_EQ(j["store"]["a=b"]["value"], Json::parse("[1.5, -2.0]"));
    EXPECT_TRUE(j.contains("sounds"));
    EXPECT_TRUE(j["log"].is_array());
}

TEST(SimRunner, SameArgumentsGiveTheSameDumpByteForByte) {
    TempDir a, b;
    const std::vector<std::string> args = {"--scene", "0", "--frames", "90", "--seed", "7", "--dump", "-"};
    auto r1 = sim(a, args), r2 = sim(b, args);
    ASSERT_EQ(r1.status, 0) << r1.err;
    EXPECT_EQ(r1.out, r2.out);
}

TEST(SimRunner, BadArgumentsAndContentExitWithStatusTwo) {
    TempDir data;
    data.write("bad.txt", "0.5 jump\n");
    struct Case {
        std::vector<std::string> args;
        const char* expect;
    };
    const Case cases[] = {
        {{"--scene", "Nowhere"}, "no scene \"Nowhere\""},
        {{"--scene", "5"}, "build index 5"},
        {{"--set", "x=int:abc"}, "not a 32-bit integer"},
        {{"--set", "novalue"}, "expected KEY=TYPE:VALUE"},
        {{"--dt", "-1"}, "--dt"},
        {{"--input", data.file("bad.txt")}, "bad.txt:1: unknown verb \"jump\""},
        {{"--bogus"}, "bogus"},
    };
    for (const auto& c : cases) {
        auto r = sim(data, c.args);
        EXPECT_EQ(r.status, 2) << c.expect;
        EXPECT_NE(r.err.find(c.expect), std::string::npos) << r.err;
    }
}

TEST(SimRunner, HelpListsTheOptions) {
    auto r = runProgram(kSim, {"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--scene", "--data-dir", "--seed", "--dt", "--frames", "--seconds", "--set",
                            "--input", "--dump", "--screenshot"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(SimRunner, NoHomeAndNoDataDirIsAnErrorNotAStoreInTheRoot) {
    auto r = runProgram(kSim, {"--content", kFixture, "--frames", "1"}, {},
                        {"HOME", "XDG_DATA_HOME", "BRANNOK_DATA_DIR"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no folder for the store"), std::string::npos) << r.err;
}

// The store's daily reward played as a bug report would play it: the video and the clock are script verbs.
TEST(SimRunner, ScriptsWatchTheDailyRewardVideoAndMoveTheClock) {
    TempDir data;
    data.write("daily.txt", "1.5 click \"Canvas/Daily Reward/Daily Reward Button\"\n"
                            "2.0 video complete\n"
                            "2.5 clock 86400\n");
    auto r = runProgram(kSim, {"--data-dir", data.path(), "--scene", "Store", "--seconds", "3", "--input",
                               data.file("daily.txt"), "--dump", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    EXPECT_EQ(j["store"]["_soulPointsTotal"]["value"], 50);
    EXPECT_EQ(j["store"]["_dailyRewardAdsCheck"]["value"], false);
    const Json& services = j["services"];
    // The clock starts at 2024-01-01 00:00:00 UTC and ran three seconds besides the day.
    EXPECT_EQ(services["clock"], 1704067200 + 86400 + 3);
    ASSERT_EQ(services["notifications"].size(), 1u);
    EXPECT_EQ(services["notifications"][0]["status"], 2) << "the reminder came due and shows";
    EXPECT_EQ(services["notifications"][0]["fireAt"].get<int64_t>(), 1704067200 + 1 + 86400)
        << "a day after the click";
    int seen = 0;
    for (const Json& o : j["objects"]) {
        if (o["path"] == "Canvas/Daily Reward/Daily Reward Panel") {
            EXPECT_EQ(o["active"], true);
            ++seen;
        }
        if (o["path"] == "Canvas/Daily Reward/Daily Reward Button/Countdown") {
            EXPECT_EQ(o["components"]["Text"]["text"], "00:00:00") << "the wait has run out again";
            ++seen;
        }
    }
    EXPECT_EQ(seen, 2);
}
