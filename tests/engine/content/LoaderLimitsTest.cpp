/*
 * Feeds the content loader input that is too deep, too long, too large or out of range and checks
 * that it is refused with a short message. Each scene test writes its files to a temporary folder,
 * loads the one scene "Test" from it and then looks at the error text and at the world, which has
 * to stay empty after a refusal. One test stays just inside the limits, so that they cannot be
 * tightened unnoticed. The last two work on the library alone, on its build list and on paths that
 * are not ordinary files.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// Puts the fragment after a comma inside the single object "A", so it must hold at least one key;
// an empty one would make the JSON invalid.
std::string objectWith(const std::string& json) {
    return R"({"objects": [{"name": "A", )" + json + "}]}";
}

// Content a modder or a damaged disk can produce: each is refused in one line, nothing crashes or hangs.
class LoaderLimitsTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir.write("build.json", R"({"scenes": ["Test"]})");
        dir.write("templates/block.json", R"({"name": "Block"})");
        lib = std::make_shared<ContentLibrary>(dir.path());
        std::string err;
        ASSERT_TRUE(lib->open(err)) << err;
    }
    // Overwrites the same scene file each time, so one opened library serves many cases.
    bool load(const std::string& scene, std::string& err) {
        dir.write("scenes/Test.json", scene);
        return lib->loadScene("Test", world(), err);
    }
    TempDir dir;
    std::shared_ptr<ContentLibrary> lib;
};

TEST_F(LoaderLimitsTest, HostileScenesAreRefusedInOneLine) {
    // The child names its own template and lays it out twice, so following it would double the
    // objects at every level. Both templates here are written after open(), so the loader has to
    // find them when a scene asks for them.
    dir.write(
        "templates/self.json",
        R"({"name": "Self", "children": [{"template": "self", "boxes": [[0, 0, 1, 1], [1, 0, 2, 1]]}]})");
    dir.write("templates/deep.json", repeat("[", 10000) + repeat("]", 10000));
    struct Case {
        const char* name;
        std::string scene;
        const char* expect;
    };
    // Several values are picked to slip past a simpler check. 4294967336 is 2^32 + 40 and would
    // become a harmless 40 if cut to 32 bits. 1e308 still fits a double and fails on range, while
    // 1e400 does not fit and fails as JSON. ManyObjects keeps each list at 4000 boxes, under the
    // 4096 limit, but three of them make 12000 objects. Where repeat() leaves a trailing comma,
    // the last entry is added by hand.
    const Case cases[] = {
        {"NestedDeep", repeat("[", 100000) + repeat("]", 100000), "Test.json: nested deeper than 64 levels"},
        {"NestedTemplate", objectWith(R"("template": "deep")"), "deep.json: nested deeper than 64 levels"},
        {"FarCoordinate", objectWith(R"("position": [5e5, 0])"), "field \"position\": expected a vector"},
        {"HugeNumber", objectWith(R"("position": [1e308, 0])"), "the number 1e+308 is out of range"},
        {"InfiniteNumber", objectWith(R"("position": [1e400, 0])"), "Test.json: not valid JSON"},
        {"FarBox", objectWith(R"("template": "block", "boxes": [[0, 0, 2e5, 1]])"), "a box must be"},
        {"HugeRotation", objectWith(R"("rotation": 1e8)"), "\"rotation\" must be a number of degrees"},
        {"WrappingInteger", objectWith(R"("components": [{"type": "Gadget", "count": 4294967336}])"),
         "the number 4294967336 is out of range"},
        {"LongTemplateName", objectWith("\"template\": \"" + std::string(300, 'x') + "\""),
         "is not a content name"},
        {"SelfInBoxes", objectWith(R"("template": "self")"), "template \"self\" uses itself"},
        {"ManyComponents",
         objectWith("\"components\": [" + repeat(R"({"type": "Gadget"},)", 20000) + R"({"type": "Gadget"}])"),
         "more than 64 components"},
        {"LongBoxList",
         objectWith(R"("template": "block", "boxes": [)" + repeat("[0, 0, 1, 1],", 5000) + "[0, 0, 1, 1]]"),
         "\"boxes\": more than 4096 boxes"},
        {"ManyObjects",
         "{\"objects\": [" +
             repeat(R"({"template": "block", "boxes": [)" + repeat("[0, 0, 1, 1],", 3999) + "[0, 0, 1, 1]]},",
                    3) +
             R"({"name": "Last"}]})",
         "more than 10000 objects"},
        {"LongList",
         objectWith("\"components\": [{\"type\": \"Gadget\", \"points\": [" + repeat("null,", 5000) +
                    "null]}]"),
         "a list of more than 4096 entries"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(load(c.scene, err)) << c.name;
        EXPECT_NE(err.find(c.expect), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(err.find('\n'), std::string::npos) << c.name << ": " << err;
        EXPECT_LT(err.size(), 400u) << c.name;
        // The cases share one world, so an object left by one of them would also fail those after
        // it.
        EXPECT_TRUE(world().roots().empty()) << c.name;
    }
}

// Within the limits, templates still nest and a scene may build thousands of objects.
TEST_F(LoaderLimitsTest, ObjectsUpToTheLimitLoad) {
    // 40 entries of 200 boxes make 8000 objects, under both the 10000 for a scene and the 4096
    // boxes for a list.
    std::string scene = R"({"objects": [)";
    for (int i = 0; i < 40; ++i)
        scene += std::string(i ? "," : "") + R"({"template": "block", "boxes": [)" +
                 repeat("[0, 0, 1, 1],", 199) + "[0, 0, 1, 1]]}";
    std::string err;
    ASSERT_TRUE(load(scene + "]}", err)) << err;
    EXPECT_EQ(world().roots().size(), 8000u);
}

TEST_F(LoaderLimitsTest, OnlyTheFirstErrorIsShownWithACountOfTheRest) {
    std::string err;
    // The loader has to go on past the first bad object to be able to count the others.
    EXPECT_FALSE(load(R"({"objects": [{"name": "A", "layer": "Sky"}, {"name": "B", "layer": "Sky"},
                                     {"name": "C", "layer": "Sky"}]})",
                      err));
    EXPECT_EQ(err,
              dir.file("scenes/Test.json") + ": object \"A\": unknown layer \"Sky\" (and 2 more errors)");
}

TEST(ContentLibraryBuildList, SceneNamesStayInsideTheContentFolder) {
    for (const char* name : {"../../x", "/etc/passwd", "a/../../b", ""}) {
        TempDir dir;
        dir.write("build.json", std::string(R"({"scenes": [")") + name + "\"]}");
        ContentLibrary lib(dir.path());
        std::string err;
        EXPECT_FALSE(lib.open(err)) << name;
        EXPECT_NE(err.find("expected the name of a file under scenes/"), std::string::npos) << err;
    }
}

TEST(ContentLibraryFiles, AFolderOrAnEndlessFileIsNotRead) {
    TempDir dir;
    // A folder under the file's name, so the path exists but there is no text to read.
    std::filesystem::create_directories(dir.file("build.json"));
    std::string err;
    EXPECT_FALSE(ContentLibrary(dir.path()).open(err));
    EXPECT_NE(err.find("build.json: is a folder"), std::string::npos) << err;
    // This device reports no size and never ends, so the limit has to be applied to the bytes as
    // they are read.
    EXPECT_FALSE(ContentLibrary::readJson("/dev/zero", err));
    EXPECT_NE(err.find("/dev/zero: is larger than 16 MB"), std::string::npos) << err;
}

} // namespace
