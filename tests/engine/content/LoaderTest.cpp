/*
 * Loads small scenes and templates from a temporary folder and checks the objects, fields and
 * references that come out, or the error if the content is wrong. Two behaviours defined here
 * stand at the receiving end: one has a field of each kind the tests write, the other a required
 * reference that it looks at in awake(). A scene passes through parsing, building and the
 * resolving of references before its objects wake, and the tests check that a fault on the way
 * leaves the world empty. The last test builds a template while routines are running, where a
 * failure must stay with the routine that caused it.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace engine;

namespace {
class Gadget : public Behaviour {
    ENGINE_BEHAVIOUR(Gadget, Behaviour)
  public:
    float speed = 1;
    int count = 0;
    bool on = false;
    std::string text;
    Vec2 offset;
    Color tint;
    LayerMask mask;
    Handle<Object> target;
    Handle<Gadget> peer;
    std::vector<Handle<Object>> points;
    Prefab spawn;
    Handle<Object> needed;
    // The strings are the keys that scene files use, so renaming one breaks the JSON in the tests
    // below, not the build. speedTwice has a getter and no setter, which is what makes the loader
    // refuse it as read-only.
    static void reflect(Reflector<Gadget>& r) {
        r.field("speed", &Gadget::speed)
            .field("count", &Gadget::count)
            .field("on", &Gadget::on)
            .field("text", &Gadget::text)
            .field("offset", &Gadget::offset)
            .field("tint", &Gadget::tint)
            .field("mask", &Gadget::mask)
            .field("target", &Gadget::target)
            .field("peer", &Gadget::peer)
            .field("points", &Gadget::points)
            .field("spawn", &Gadget::spawn)
            .property("speedTwice", [](const Gadget& g) { return g.speed * 2; });
    }
};

class Needy : public Behaviour {
    ENGINE_BEHAVIOUR(Needy, Behaviour)
  public:
    Handle<Object> needed;
    Handle<Object> seenInAwake;
    // Keeps what the reference held at the moment of waking. Looking at needed after the load
    // could not tell whether it was filled in before awake() or later.
    void awake() override { seenInAwake = needed; }
    // required() turns a missing key into a load error; the fields of Gadget may be left out and
    // keep their defaults.
    static void reflect(Reflector<Needy>& r) { r.field("needed", &Needy::needed).required(); }
};
} // namespace
ENGINE_REGISTER(Gadget)
ENGINE_REGISTER(Needy)

class LoaderTest : public EngineFixture {
  protected:
    // The base comes first, and the files are written before open(), which reads build.json. The
    // crate template serves several tests: "./Lid" is a path relative to the object that holds the
    // component, and the count of 3 is there to be overridden.
    void SetUp() override {
        EngineFixture::SetUp();
        dir.write("build.json", R"({"scenes": ["Test"]})");
        dir.write("layers.json", R"({"Default": 0, "Ground": 8, "Enemy": 10})");
        dir.write("templates/crate.json", R"({"name": "Crate", "layer": "Ground",
            "components": [{"type": "Gadget", "target": "./Lid", "count": 3}],
            "children": [{"name": "Lid", "position": [0, 1]}]})");
        lib = std::make_shared<ContentLibrary>(dir.path());
        std::string err;
        ASSERT_TRUE(lib->open(err)) << err;
    }
    // Replaces the scene file and loads it again through the same library. On failure err holds
    // the message.
    bool load(const std::string& scene, std::string& err) {
        dir.write("scenes/Test.json", scene);
        return lib->loadScene("Test", world(), err);
    }
    TempDir dir;
    std::shared_ptr<ContentLibrary> lib;
};

TEST_F(LoaderTest, FieldsReferencesAndTemplatesLoad) {
    std::string err;
    // A points at B and B/C, which come later in the file, so references cannot be resolved as
    // each object is read. In "set", the key ":Gadget" means the component on the template's root
    // and "Lid" means a child.
    ASSERT_TRUE(load(R"({"objects": [
        {"name": "A", "tag": "Brannok", "position": [1, 2], "components": [{"type": "Gadget",
          "speed": 2.5, "count": 4, "on": true, "text": "hi", "offset": [1, -1], "tint": "#ff000080",
          "mask": ["Ground", "Enemy"], "target": "B/C", "peer": "B", "points": ["B", "B/C"], "spawn": "crate"}]},
        {"name": "B", "components": [{"type": "Gadget"}], "children": [{"name": "C"}]},
        {"name": "Box", "template": "crate", "position": [5, 0], "set": {":Gadget": {"count": 9}, "Lid": {"active": false}}}
    ]})",
                     err))
        << err;
    auto a = world().findPath("A")->getComponent<Gadget>();
    EXPECT_FLOAT_EQ(a->speed, 2.5f);
    EXPECT_EQ(a->count, 4);
    EXPECT_TRUE(a->on);
    EXPECT_EQ(a->offset, (Vec2{1, -1}));
    // The last two hex digits are the alpha: 80 is 128, so 128/255 or about 0.502.
    EXPECT_NEAR(a->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_TRUE(a->mask.contains(8) && a->mask.contains(10) && !a->mask.contains(0));
    EXPECT_EQ(a->target.get(), world().findPath("B/C"));
    EXPECT_EQ(a->peer.get(), world().findPath("B")->getComponent<Gadget>().get());
    ASSERT_EQ(a->points.size(), 2u);
    EXPECT_EQ(a->spawn.name, "crate");
    Object* box = world().findPath("Box");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->layer, 8);
    // The scene's 9 replaces the template's 3, while the target, which the scene does not mention,
    // is still the template's.
    EXPECT_EQ(box->getComponent<Gadget>()->count, 9);
    // "./Lid" has to lead to the lid of this copy, not to one shared by all crates.
    EXPECT_EQ(box->getComponent<Gadget>()->target.get(), box->findChild("Lid"));
    EXPECT_FALSE(box->findChild("Lid")->activeSelf());

    // The prefab read from the field can be built after the load as well. Its lid must again be
    // its own and not that of Box, which came from the same template.
    auto spawned = world().instantiate(a->spawn, {3, 4});
    ASSERT_TRUE(spawned.alive());
    EXPECT_EQ(spawned->position(), (Vec2{3, 4}));
    EXPECT_EQ(spawned->getComponent<Gadget>()->target.get(), spawned->findChild("Lid"));
}

TEST_F(LoaderTest, ReferencesAreResolvedBeforeCreation) {
    std::string err;
    // The object in need comes first in the file, so it can see "Later" in awake() only if all
    // objects exist and all references are set before any of them wakes.
    ASSERT_TRUE(load(
        R"({"objects": [{"name": "N", "components": [{"type": "Needy", "needed": "Later"}]}, {"name": "Later"}]})",
        err))
        << err;
    EXPECT_EQ(world().findPath("N")->getComponent<Needy>()->seenInAwake.get(), world().findPath("Later"));
}

TEST_F(LoaderTest, BrokenFilesNameFileObjectAndField) {
    struct Case {
        const char* scene;
        const char* expect;
    };
    // The expected texts go from the file to the object, the component and the field, as far as
    // each fault can be placed. In the last case the scene gives no name, so the object goes by
    // the template's, "Crate", and the path to the child is "Crate/Lid".
    const Case cases[] = {
        {"{not json", "Test.json: not valid JSON"},
        {R"({"things": []})", "expected {\"objects\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "object \"A\": unknown class \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "sped": 1}]}]})",
         "object \"A\": Gadget: unknown field \"sped\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "speed": "fast"}]}]})",
         "Gadget: field \"speed\": expected a number"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "count": 1.5}]}]})",
         "field \"count\": expected an integer"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "mask": ["Sky"]}]}]})",
         "field \"mask\": unknown layer \"Sky\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "target": "Nowhere"}]}]})",
         "field \"target\": no object \"Nowhere\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "peer": "B"}]}, {"name": "B"}]})",
         "object \"B\" has no Gadget"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Needy"}]}]})",
         "object \"A\": Needy: field \"needed\" is required"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "spawn": "barrel"}]}]})",
         "no template \"barrel\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Gadget", "speedTwice": 3}]}]})",
         "field \"speedTwice\": is read-only"},
        {R"({"objects": [{"name": "A", "colour": "red"}]})", "object \"A\": unknown key \"colour\""},
        {R"({"objects": [{"name": "A", "template": "../../etc/passwd"}]})", "is not a content name"},
        {R"({"objects": [{"name": "A", "layer": "Sky"}]})", "unknown layer \"Sky\""},
        {R"({"objects": [{"name": "A", "position": [1]}]})", "field \"position\": expected a vector"},
        {R"({"objects": [{"template": "crate", "set": {"Lid:Gadget": {"count": 1}}}]})",
         "object \"Crate/Lid\" has no Gadget"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(load(c.scene, err)) << c.scene;
        EXPECT_NE(err.find(c.expect), std::string::npos) << "scene: " << c.scene << "\nerror: " << err;
        EXPECT_TRUE(world().roots().empty()) << "a failed load leaves nothing behind: " << c.scene;
    }
}

// Objects are built while the file is read: a fault found after them still fails the whole load, with the
// error it always gave, and leaves nothing behind.
TEST_F(LoaderTest, AFaultAfterTheObjectsFailsTheLoadAsBefore) {
    struct Case {
        const char* scene;
        const char* expect;
    };
    // By the time these faults are met, "A" has already been built. In the fifth case the bad key
    // inside "A" is only counted as the 1 more error, because the fault at the top level is the
    // one reported. In the sixth the second "objects" replaces the first, and 3 is not a list.
    const Case cases[] = {
        {R"({"objects": [{"name": "A"}, {"template": "crate"}]} x)", "Test.json: not valid JSON"},
        {R"({"objects": [{"name": "A"}, {"template": "crate"}], "more": [)", "Test.json: not valid JSON"},
        {R"({"objects": [{"name": "A"}, {"name": "B", "rotation": 2e9}]})",
         "Test.json: the number 2000000000.0 is out of range (at most 1e9 either way)"},
        {R"({"objects": [{"name": "A"}], "extra": 1e10})",
         "Test.json: the number 10000000000.0 is out of range (at most 1e9 either way)"},
        {R"({"objects": [{"name": "A", "colour": "red"}], "extra": 1})",
         "Test.json: unknown key \"extra\" (and 1 more error)"},
        {R"({"objects": [{"name": "A"}], "objects": 3})", "Test.json: expected {\"objects\": [...]}"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(load(c.scene, err)) << c.scene;
        // Cuts off the temporary folder, which differs from run to run, so the rest can be
        // compared exactly. This works only while the messages themselves contain no slash.
        EXPECT_EQ(err.substr(err.rfind('/') + 1), c.expect) << c.scene;
        EXPECT_TRUE(world().roots().empty()) << c.scene;
    }
}

TEST_F(LoaderTest, ARepeatedObjectListBuildsTheLaterOne) {
    std::string err;
    ASSERT_TRUE(load(R"({"objects": [{"name": "A"}, {"name": "B"}], "objects": [{"name": "C"}]})", err))
        << err;
    // A and B come from the first list and must be gone again once the second one is read.
    ASSERT_EQ(world().roots().size(), 1u);
    EXPECT_EQ(world().roots()[0]->name, "C");
}

TEST_F(LoaderTest, BoxesLayOutCopiesAtTheirCentresAndSizes) {
    dir.write("templates/block.json", R"({"name": "Block", "layer": "Ground"})");
    std::string err;
    ASSERT_TRUE(load(
        R"({"objects": [{"name": "Ground", "template": "block", "boxes": [[0, 0, 10, -1], [12, 2, 14, 2.5]]}]})",
        err))
        << err;
    Object* a = world().findPath("Ground");
    Object* b = world().findPath("Ground#2");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->position(), (Vec2{5, -0.5f}));
    EXPECT_EQ(a->localScale(), (Vec2{10, 1}));
    EXPECT_EQ(b->position(), (Vec2{13, 2.25f}));
    EXPECT_EQ(b->layer, 8);
    EXPECT_FALSE(load(R"({"objects": [{"name": "G", "boxes": [[0, 0, 1]]}]})", err));
    EXPECT_NE(err.find("a box must be [x0, y0, x1, y1]"), std::string::npos) << err;
}

TEST_F(LoaderTest, OverridingAReferenceListReplacesItsPendingReferences) {
    // The template leaves two references waiting, ./A and ./B, and the scene then replaces the
    // list with three. If the old ones were still resolved, they would overwrite the first
    // entries, which is why pts[0] is checked as well as the length.
    dir.write("templates/rack.json",
              R"({"name": "Rack", "components": [{"type": "Gadget", "points": ["./A", "./B"]}],
        "children": [{"name": "A"}, {"name": "B"}]})");
    std::string err;
    ASSERT_TRUE(load(R"({"objects": [{"name": "X"}, {"name": "Y"}, {"name": "Z"},
        {"template": "rack", "set": {":Gadget": {"points": ["X", "Y", "Z"]}}}]})",
                     err))
        << err;
    const auto& pts = world().findPath("Rack")->getComponent<Gadget>()->points;
    ASSERT_EQ(pts.size(), 3u);
    EXPECT_EQ(pts[0].get(), world().findPath("X"));
    EXPECT_EQ(pts[2].get(), world().findPath("Z"));
}

TEST_F(LoaderTest, TemplateRefusesSceneAbsolutePaths) {
    // "Hero" does exist in the scene below, so the refusal comes from the rule and not from a
    // missing object.
    dir.write("templates/bad.json",
              R"({"name": "Bad", "components": [{"type": "Gadget", "target": "Hero"}]})");
    std::string err;
    EXPECT_FALSE(load(R"({"objects": [{"name": "Hero"}, {"template": "bad"}]})", err));
    EXPECT_NE(err.find("templates refer to their own objects"), std::string::npos) << err;
    // The message names the template that holds the fault first and then what used it.
    EXPECT_NE(err.find("templates/bad.json (used by"), std::string::npos) << err;
}

namespace {
Routine finishNextFrame() {
    co_await nextFrame();
}
// w and out are kept as references across the wait, so they must outlive the routine; p is copied
// into it.
Routine spawnNextFrame(World& w, Prefab p, Handle<Object>& out) {
    co_await nextFrame();
    out = w.instantiate(p, {0, 0});
}
// Never ends by itself, so it is still counted as running when the test looks.
Routine countFrames(int& n) {
    for (;;) {
        co_await nextFrame();
        ++n;
    }
}
} // namespace

// A template that fails to build mid-frame must not disturb the sequences and behaviours running around it.
TEST_F(LoaderTest, ATemplateThatFailsToBuildInsideASequenceLeavesTheOthersRunning) {
    dir.write("templates/broken.json",
              R"({"name": "Broken", "components": [{"type": "Gadget", "sped": 1}]})");
    std::string err;
    // Asking for the prefab succeeds although its component has an unknown field; the fault only
    // shows when it is instantiated.
    Prefab broken = lib->prefab("broken", err);
    ASSERT_FALSE(broken.empty()) << err;
    auto host = world().createObject("host");
    auto g = host->addComponent<Gadget>();
    Handle<Object> spawned;
    int counted = 0;
    // The order matters. In the same frame the first routine finishes, the second fails to build
    // its object and the third has yet to be resumed, so the list of routines changes while it is
    // being worked through.
    g->startRoutine(finishNextFrame());
    g->startRoutine(spawnNextFrame(world(), broken, spawned));
    g->startRoutine(countFrames(counted));
    frames(3);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(counted, 3) << "the sequence after the failed build resumes every frame";
    // Only the counter is left: the other two have run to their end, the failed build included.
    EXPECT_EQ(world().routineCount(), 1u);
    // The host alone; no part of the broken object stays in the world.
    ASSERT_EQ(world().roots().size(), 1u);
}
