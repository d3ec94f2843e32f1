/*
 * Runs the simulator as a separate program and checks its exit status, its error text and the JSON
 * it dumps. Most tests go through sim, which supplies the fixture content and a temporary data
 * folder, so that no run touches a real store. Two tests call runProgram directly because those
 * defaults would get in their way, and the large-store test drives a GameHost in this process
 * instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <sqlite3.h>

#include "app/common/GameHost.h"
#include "engine/core/Json.h"
#include "engine/store/Store.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using engine::Json;

namespace {
const std::string kSim = BRANNOK_SIM_PATH;
const std::string kFixture = std::string(BRANNOK_TEST_FIXTURES) + "/content";

ProgramResult sim(const TempDir& data, std::vector<std::string> args) {
    // The defaults go in front, so each test's own options follow them on the command line.
    args.insert(args.begin(), {"--content", kFixture, "--data-dir", data.path()});
    return runProgram(kSim, args);
}
} // namespace

TEST(SimRunner, DumpsTheDocumentedSections) {
    TempDir data;
    // The last key itself contains an equals sign: a=b=vec2:1.5,-2 must give key "a=b", so cutting
    // at the first sign would be wrong. The second key holds a letter outside ASCII, which has to
    // survive the command line, the store and the dump.
    auto r = sim(data, {"--scene", "Fixture", "--seconds", "2", "--set", "_soulPointsTotal=int:12", "--set",
                        "_ıAmHungryRewards=bool:true", "--set", "CurrentLevel=string:Chapter 1-1", "--set",
                        "a=b=vec2:1.5,-2", "--dump", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j = Json::parse(r.out);
    EXPECT_EQ(j["scene"]["name"], "Fixture");
    EXPECT_EQ(j["scene"]["index"], 0);
    // No --dt is given, so this fixes the default step as well: 120 frames in 2 s is 1/60 s each.
    EXPECT_EQ(j["frame"], 120);
    EXPECT_NEAR(j["time"]["real"].get<double>(), 2.0, 1e-9);
    EXPECT_EQ(j["time"]["timeScale"], 1.0);
    ASSERT_EQ(j["objects"].size(), 4u);
    EXPECT_EQ(j["objects"][2]["path"], "Crate#2");
    // A child's path carries the #2 of its parent, which keeps it apart from a child of another
    // Crate.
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
    // Two folders, so that nothing the first run stores can reach the second.
    TempDir a, b;
    const std::vector<std::string> args = {"--scene", "0", "--frames", "90", "--seed", "7", "--dump", "-"};
    auto r1 = sim(a, args), r2 = sim(b, args);
    ASSERT_EQ(r1.status, 0) << r1.err;
    // Compares the raw text, not parsed JSON, so key order and number formatting have to match
    // too.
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
        // The expected text is a fragment, which leaves the rest of the message free to change.
        EXPECT_NE(r.err.find(c.expect), std::string::npos) << r.err;
    }
}

// Numbers and files from the command line: each fault gives status 2 and one line, never a hang or a crash.
TEST(SimRunner, BadNumbersAndFilesGiveOneLine) {
    TempDir data;
    data.write("script.txt", "0 press Jump\n");
    data.write("unknown-button.txt", "0 press Jumpp\n");
    data.write("unknown-axis.txt", "0.5 axis Sideways 1\n");
    struct Case {
        std::vector<std::string> args;
        const char* expect;
    };
    // The numbers sit at or past the edges of what is accepted. 80000 s is a legal length, but at
    // 0.000001 s per frame it needs 80000000000 frames, so the product needs a limit of its own.
    // 1e39 is beyond the largest float, about 3.4e38. /dev/zero never ends, so the reader must
    // stop at a size limit, and /dev/full can be opened but refuses the data, so the error appears
    // only on writing.
    const Case cases[] = {
        {{"--dt", "nan"}, "--dt: expected seconds per frame"},
        {{"--dt", "0"}, "--dt: expected seconds per frame"},
        {{"--dt", "inf"}, "--dt: expected seconds per frame"},
        {{"--seconds", "1e20"}, "--seconds: expected 0 to 86400"},
        {{"--seconds", "1e300"}, "--seconds: expected 0 to 86400"},
        {{"--seconds", "nan"}, "--seconds: expected 0 to 86400"},
        {{"--seconds", "-1"}, "--seconds: expected 0 to 86400"},
        {{"--seconds", "80000", "--dt", "0.000001"}, "more than 10000000 frames"},
        {{"--frames", "9223372036854775807"}, "--frames: expected 0 to 10000000"},
        {{"--frames", "-1"}, "--frames: expected 0 to 10000000"},
        {{"--screenshot", "/dev/full"}, "cannot write /dev/full"},
        {{"--input", "/dev/zero"}, "/dev/zero: is larger than 16 MB"},
        {{"--input", data.path()}, "is a folder"},
        {{"--input", data.file("unknown-button.txt")}, "line 1: unknown button \"Jumpp\" (Jump)"},
        {{"--input", data.file("unknown-axis.txt")}, "unknown axis \"Sideways\" (Horizontal, Vertical)"},
        {{"--set", "k=float:1e39"}, "not a number"},
        {{"--set", "k=float:inf"}, "not a number"},
        {{"--set", "k=int: 5"}, "not a 32-bit integer"},
        {{"--set", "k=int:+5"}, "not a 32-bit integer"},
        {{"--set", "k=vec2: 1,2"}, "a vec2 is x,y"},
        {{"--set", "k\xff=int:5"}, "--set k\\xFF=int:5: not valid UTF-8"},
        {{"--bogus"}, "(see --help)"},
    };
    for (const auto& c : cases) {
        auto r = sim(data, c.args);
        EXPECT_EQ(r.status, 2) << c.expect;
        EXPECT_NE(r.err.find(c.expect), std::string::npos) << r.err;
        // One newline means one line: no usage text or second error may follow.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    // The counterpart that must pass: a valid script and a float with sign and exponent.
    auto ok = sim(data, {"--input", data.file("script.txt"), "--set", "k=float:-2.5e3", "--frames", "2"});
    EXPECT_EQ(ok.status, 0) << ok.err;
}

// Bytes that are not UTF-8 can only come from a damaged file: the dump escapes them instead of aborting.
TEST(SimRunner, ADamagedStoreStillDumpsWithItsBytesEscaped) {
    TempDir data;
    const std::string path = data.file("store.db");
    // Lets the store create its own file and table, so the insert below finds kv. The good key
    // shows later that damage to one row does not cost the others.
    engine::Store::open(path)->setInt("_soulPointsTotal", 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Goes around the store's own interface. SQLite does not check that a blob cast to TEXT is
    // valid UTF-8, so the bytes are kept as given.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO kv VALUES (CAST(X'5F6261646B6579FF' AS TEXT), 'string', "
                           "CAST(X'C328' AS TEXT))",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(db);
    // Closed before the simulator opens the same file.
    sqlite3_close(db);
    auto r = sim(data, {"--dump", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    Json j = Json::parse(r.out);
    // The doubled backslashes stand for one real backslash in the dumped text. Only the offending
    // byte is escaped: 0xC3 needs a continuation byte after it and "(" is not one, so "(" stays as
    // it is.
    EXPECT_EQ(j["store"]["_badkey\\xFF"]["value"], "\\xC3(");
    EXPECT_EQ(j["store"]["_soulPointsTotal"]["value"], 1);
}

TEST(SimRunner, ALargeStoreDumpsEveryKeyInOrder) {
    app::HostOptions options;
    options.memoryStore = true;
    app::GameHost host(options);
    std::string err;
    ASSERT_TRUE(host.start(err)) << err;
    // One transaction for all the writes, rather than one for each key.
    host.store().transaction([&] {
        // Counting from 100000 gives every key six digits, so text order equals number order: i =
        // 0 gives key100000 and i = 99999 gives key199999.
        for (int i = 0; i < 100000; ++i)
            host.store().setInt("key" + std::to_string(100000 + i), i);
    });
    const Json store = host.dump()["store"];
    // An exact count, so starting the host must not add keys of its own.
    ASSERT_EQ(store.size(), 100000u);
    EXPECT_EQ(store.begin().key(), "key100000");
    EXPECT_EQ(store["key199999"]["value"], 99999);
}

TEST(SimRunner, HelpListsTheOptions) {
    auto r = runProgram(kSim, {"--help"});
    EXPECT_EQ(r.status, 0);
    for (const char* opt : {"--scene", "--data-dir", "--seed", "--dt", "--frames", "--seconds", "--set",
                            "--input", "--dump", "--screenshot"})
        EXPECT_NE(r.out.find(opt), std::string::npos) << opt;
}

TEST(SimRunner, NoHomeAndNoDataDirIsAnErrorNotAStoreInTheRoot) {
    // Avoids sim, which would pass --data-dir. The last list names the variables this run has to
    // do without, so no folder can be worked out from them.
    auto r = runProgram(kSim, {"--content", kFixture, "--frames", "1"}, {},
                        {"HOME", "XDG_DATA_HOME", "BRANNOK_DATA_DIR"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("no folder for the store"), std::string::npos) << r.err;
}
