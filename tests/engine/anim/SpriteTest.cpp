/*
 * Checks which frame an animated sprite shows, the order in which sprites are listed, and how
 * sorting layers are loaded, changed and refused. The tests build objects in the fixture's world,
 * advance it with step() where time matters, and read the outcome from the renderer or from
 * AnimSystem. The file cases use AnimSystem objects of their own, so they leave the fixture's
 * layers alone.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "support/TempDir.h"

using namespace engine;

using SpriteTest = AnimFixture;

namespace {
// The object's name doubles as its sprite name, which lets drawn() return a list that reads as
// object names.
Handle<SpriteRenderer> sprite(World& w, const std::string& name, const std::string& layer, int order) {
    auto sr = w.createObject(name)->addComponent<SpriteRenderer>();
    sr->sprite = name;
    EXPECT_TRUE(sr->setSortingLayer(layer));
    sr->sortingOrder = order;
    return sr;
}

std::vector<std::string> drawn() {
    std::vector<std::string> out;
    for (const auto& s : AnimSystem::find()->sprites())
        out.push_back(s->sprite);
    return out;
}
} // namespace

TEST_F(SpriteTest, FramesFollowTheClip) {
    auto o = world().createObject("Flag");
    auto sr = o->addComponent<SpriteRenderer>();
    auto a = o->addComponent<Animator>();
    a->setController("flag");
    EXPECT_EQ(sr->sprite, "flag_down");
    a->setTrigger("raise");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // The single first step lets the trigger take effect, so the samples fall at steps 1, 17,
        // 33 and 49. The fourth shows "wave_0" again because the clip loops after three frames.
        step(i == 0 ? 1 : 16); // 4 frames per second: a new one every 16 steps
        seen.push_back(sr->sprite);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"wave_0", "wave_1", "wave_2", "wave_0"}));

    a->setEnabled(false);
    // Sixteen more steps would bring "wave_1" if the disabled Animator still ran; the last sprite
    // shown has to stay.
    step(16);
    EXPECT_EQ(sr->sprite, "wave_0");
}

TEST_F(SpriteTest, SpritesAreListedInDrawOrder) {
    // The layer outranks the order: "front" comes last despite -5 and "back" first despite 5. The
    // two listed sprites that tie at order 0 keep their creation order.
    sprite(world(), "front", "Front", -5);
    sprite(world(), "back", "Back", 5);
    sprite(world(), "mid late", "Default", 0);
    sprite(world(), "mid early", "Default", -1);
    sprite(world(), "mid same order", "Default", 0);
    sprite(world(), "hidden", "Default", 0)->setEnabled(false);
    sprite(world(), "inactive", "Default", 0)->gameObject().setActive(false);
    auto gone = sprite(world(), "destroyed", "Back", 0);
    world().destroy(gone->gameObject());
    step();
    EXPECT_EQ(drawn(),
              (std::vector<std::string>{"back", "mid early", "mid late", "mid same order", "front"}));

    // Draw order follows changes made by code.
    world().findPath("front")->getComponent<SpriteRenderer>()->setSortingLayer("Back");
    // No step() comes between the change and this read. Within the shared layer, order -5 now puts
    // "front" ahead of "back" with 5.
    EXPECT_EQ(drawn().front(), "front");
}

TEST_F(SpriteTest, UnknownSortingLayers) {
    auto sr = world().createObject("Sign")->addComponent<SpriteRenderer>();
    EXPECT_FALSE(sr->setSortingLayer("Sky"));
    // A refused name leaves the previous layer in place.
    EXPECT_EQ(sr->sortingLayer(), "Default");

    std::string error;
    ASSERT_TRUE(engine_->service<ContentLibrary>()->loadSceneFile(
        BRANNOK_TEST_FIXTURES "/scenes/bad_layer.json", world(), error))
        << error;
    // The load itself returns true; the bad layer shows up as the engine's failure text instead.
    EXPECT_EQ(engine_->failure(), "object \"Sign#2\": SpriteRenderer: field \"sortingLayer\": no sorting "
                                  "layer \"Sky\" (the layers are Back, Default, Front)");
}

TEST_F(SpriteTest, SortingLayerFiles) {
    struct Case {
        const char* text;
        const char* expect; // "" = loads
    };
    const Case cases[] = {
        {R"({"layers": ["Back", "Default"]})", ""},
        {R"({"layers": ["Back"]})", "sorting.json: the layers must include \"Default\""},
        {R"({"layers": ["Default", "Default"]})", "sorting.json: layer 2: \"Default\" is listed twice"},
        {R"({"layers": ["Default", ""]})", "sorting.json: layer 2: expected a name"},
        {R"(["Default"])", "sorting.json: expected {\"layers\""},
        {R"({"layers": ["Default"], "extra": 1})", "sorting.json: expected {\"layers\""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        dir.write("sorting.json", c.text);
        AnimSystem anim;
        std::string error;
        // The first character of expect picks the wanted result: a terminator means the load must
        // succeed, anything else that it must fail.
        EXPECT_EQ(anim.loadSortingLayers(dir.file("sorting.json"), error), *c.expect == 0) << c.text;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.text << "\n  gave: " << error;
    }
    AnimSystem anim;
    std::string error;
    // A file that does not exist is no error and leaves "Default" as the single layer.
    ASSERT_TRUE(anim.loadSortingLayers("/nonexistent/sorting.json", error));
    EXPECT_EQ(anim.sortingLayers(), (std::vector<std::string>{"Default"}));
}
