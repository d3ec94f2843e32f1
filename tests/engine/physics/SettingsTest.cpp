/*
 * Writes small content folders and checks what physics makes of them, both good values and faulty
 * ones. SetUp() writes the build and layer files and opens the library, install() then sets
 * physics up from an optional physics.json, and load() writes a scene and loads it into the world.
 * Faults come back in two ways: through the error text of a load that returns false, or through
 * the engine's failure message. Tests that provoke several engine failures therefore start each
 * case with a new engine.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Dump.h"
#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsInstall.h"
#include "engine/physics/RigidBody2D.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

// Physics set up from a content folder: physics.json, and scenes naming the components and their fields.
class PhysicsContentTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir.write("build.json", R"({"scenes": ["Test"]})");
        dir.write("layers.json", R"({"Default": 0, "Ground": 8, "Player": 9, "Enemy": 10})");
        lib = std::make_shared<ContentLibrary>(dir.path());
        std::string err;
        // A fatal assertion here keeps the test body from running with a library that did not
        // open.
        ASSERT_TRUE(lib->open(err)) << err;
    }
    void install(const char* physicsJson) {
        // With null no file is written, which is how the tests get a folder without a
        // physics.json. Later calls with text overwrite the earlier file.
        if (physicsJson) dir.write("physics.json", physicsJson);
        installPhysics(*engine_, {.contentDir = dir.path()});
    }
    // Returns what the library says about the scene. True does not mean that every collider value
    // was accepted: those faults show in engine_->failure().
    bool load(const std::string& scene, std::string& err) {
        dir.write("scenes/Test.json", scene);
        return lib->loadScene("Test", world(), err);
    }
    // Declared before lib, so it is destroyed after it and the folder object outlives the library
    // that was given its path.
    TempDir dir;
    std::shared_ptr<ContentLibrary> lib;
};

TEST_F(PhysicsContentTest, GravityAndIgnoredLayerPairsComeFromTheFile) {
    install(R"({"gravity": [0, -20], "ignoredLayerPairs": [["Player", "Ground"]]})");
    ASSERT_FALSE(engine_->failed()) << engine_->failure();
    EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -20}));
    std::string err;
    ASSERT_TRUE(load(R"({"objects": [
        {"name": "Ground", "layer": "Ground", "components": [{"type": "BoxCollider2D", "size": [20, 1]}]},
        {"name": "Hero", "layer": "Player", "position": [0, 2], "components": [
            {"type": "RigidBody2D", "freezeRotation": true},
            {"type": "CapsuleCollider2D", "size": [0.5, 1], "direction": "Vertical"}]},
        {"name": "Crate", "layer": "Enemy", "position": [3, 2], "components": [
            {"type": "RigidBody2D", "bodyType": "Dynamic", "gravityScale": 0.5, "mass": 3},
            {"type": "PolygonCollider2D", "points": [[-0.5, -0.5], [0.5, -0.5], [0, 0.5]], "friction": 1}]}
    ]})",
                     err))
        << err;
    frames(2, 0.02);
    // Two steps of 0.02 at gravity -20 and scale 0.5 give -0.4. The mass of 3 plays no part in it.
    EXPECT_NEAR(world().find("Crate")->getComponent<RigidBody2D>()->velocity().y, -20 * 0.5f * 0.04f, 1e-4);
    frames(60, 0.02);
    EXPECT_LT(world().find("Hero")->position().y, -5) << "the player layer passes through the ground";
    // The triangle's lowest points are 0.5 below its centre and the ground's top is at 0.5, so it
    // rests at 1.
    EXPECT_NEAR(world().find("Crate")->position().y, 1, 0.03f) << "the crate rests on it";
    // Reads the loaded fields back through the dump, where the direction appears under the same
    // name as in the scene file.
    const Json hero = dumpObject(*world().find("Hero"))["components"];
    EXPECT_EQ(hero["RigidBody2D"]["freezeRotation"], true);
    EXPECT_EQ(hero["CapsuleCollider2D"]["direction"], "Vertical");
    EXPECT_TRUE(hero["RigidBody2D"]["velocity"].is_array());
}

TEST_F(PhysicsContentTest, AMissingFileGivesTheDefaults) {
    install(nullptr);
    EXPECT_FALSE(engine_->failed());
    EXPECT_EQ(Physics2D::gravity(), (Vec2{0, -9.81f}));
}

TEST_F(PhysicsContentTest, AFaultyFileIsReportedWithItsNameAndTheEntry) {
    // The text is matched as a part of the whole message. Two rows fail on size for different
    // reasons: -1e8 fits a float but passes the limit of 1e5, while 1e300 does not fit a float at
    // all. A misspelt key is a fault too, so it cannot quietly leave gravity at its default.
    struct Case {
        const char* text;
        const char* says;
    } cases[] = {
        {"{gravity", "not valid JSON"},
        {"[]", "expected {"},
        {R"({"gravity": [0]})", "\"gravity\": expected [x, y]"},
        {R"({"gravity": [0, -1e8]})", "\"gravity\": expected [x, y] of at most 1e5 either way"},
        {R"({"gravity": [0, 1e300]})", "is out of range"},
        {R"({"gravty": [0, -9]})", "unknown key \"gravty\""},
        {R"({"ignoredLayerPairs": [["Player", "Nowhere"]]})", "entry 0: unknown layer \"Nowhere\""},
        {R"({"ignoredLayerPairs": [["Player"]]})", "entry 0: expected [layer name, layer name]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Destroys the old engine before the next one is made. The assignment alone would
        // construct the new one while the old still existed.
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        install(c.text);
        ASSERT_TRUE(engine_->failed());
        // The message has to carry the full path of the file as well as the reason.
        EXPECT_NE(engine_->failure().find(dir.file("physics.json")), std::string::npos) << engine_->failure();
        EXPECT_NE(engine_->failure().find(c.says), std::string::npos) << engine_->failure();
    }
}

TEST_F(PhysicsContentTest, BadColliderValuesAreContentFaults) {
    install(nullptr);
    std::string err;
    // An unknown enum name already fails the load, so the reason is in err and lists the names
    // that are allowed.
    EXPECT_FALSE(load(R"({"objects": [{"name": "A", "components": [
        {"type": "RigidBody2D", "bodyType": "Floating"}]}]})",
                      err));
    EXPECT_NE(err.find("expected one of Dynamic, Kinematic, Static"), std::string::npos) << err;
    // These values have the right form but make no usable shape. In the second polygon the edge
    // from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1) at (0.5, 0.5). The "Bad" in the
    // messages is the name of the object in the scene.
    struct Case {
        const char* component;
        const char* says;
    } cases[] = {
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 0]]})",
         "Bad: PolygonCollider2D: points: expected at least 3 points"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1], [1, 0], [0, 1]]})", "crosses itself"},
        {R"({"type": "BoxCollider2D", "size": [1, 0]})", "Bad: BoxCollider2D: size must be positive"},
        {R"({"type": "CircleCollider2D", "radius": -1})", "Bad: CircleCollider2D: radius must be positive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.component);
        // A failed engine would carry its message into the next case, so each one gets a new
        // engine with physics installed again. The library is kept and loads into the new world.
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        install(nullptr);
        const std::string scene =
            R"({"objects": [{"name": "Bad", "components": [)" + std::string(c.component) + "]}]}";
        // The load itself succeeds, and the rejected value is reported as a failure of the engine.
        ASSERT_TRUE(load(scene, err)) << err;
        ASSERT_TRUE(engine_->failed());
        EXPECT_NE(engine_->failure().find(c.says), std::string::npos) << engine_->failure();
    }
}
