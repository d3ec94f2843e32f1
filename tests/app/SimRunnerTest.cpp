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
