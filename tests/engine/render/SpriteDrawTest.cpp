/*
 * Checks which sprites a frame draws, in what order, and where on screen they land. Each test
 * builds objects in the fixture's world, draws one frame into a recording painter and compares the
 * recorded calls. Expected positions come from a view 1280 pixels wide and 720 high with the world
 * origin at its centre, y growing upwards in the world and downwards on screen.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/anim/SpriteRenderer.h"

using namespace engine;

namespace {

class SpriteDrawTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine_->system<AnimSystem>()->setSortingLayers({"Background", "Default", "Foreground"});
    }
    Handle<SpriteRenderer> sprite(const std::string& name, Vec2 at = {0, 0}, Object* parent = nullptr) {
        auto o = world().createObject(name, parent);
        o->setPosition(at);
        auto s = o->addComponent<SpriteRenderer>();
        s->sprite = name;
        return s;
    }
    RecordingPainter draw() {
        RecordingPainter p;
        render_->drawFrame(p);
        return p;
    }
    // This gives 66.67 pixels to a unit, so the right edge lies 640 / 66.67 = 9.6 units from the
    // centre.
    static constexpr float kPpu = 720 / 10.8f; // no camera: half height 5.4 units on 720 rows
};

TEST_F(SpriteDrawTest, SortedBySortingLayerThenOrderThenCreation) {
    ASSERT_TRUE(sprite("front")->setSortingLayer("Foreground"));
    sprite("five a")->sortingOrder = 5;
    sprite("five b")->sortingOrder = 5;
    auto back = sprite("back");
    // A high order does not help here: the layer is compared first, so this one is still drawn
    // before the rest.
    back->sortingOrder = 100;
    ASSERT_TRUE(back->setSortingLayer("Background"));
    sprite("minus one")->sortingOrder = -1;
    sprite("hidden")->setEnabled(false);
    sprite("")->sortingOrder = 1; // no sprite name: nothing drawn
    sprite("inactive")->gameObject().setActive(false);
    EXPECT_EQ(draw().kinds("sprite:"),
              (std::vector<std::string>{"sprite:back", "sprite:minus one", "sprite:five a", "sprite:five b",
                                        "sprite:front"}));
}

TEST_F(SpriteDrawTest, DrawnWithTheObjectsWorldTransformTimesTheSpriteSize) {
    auto s = sprite("hero", {2, 1});
    s->size = {1, 0.5f};
    s->gameObject().setLocalRotation(30);
    // The negative scale must come out as a flip with a positive width: 1 * |-2| = 2 units, about
    // 133 pixels.
    s->gameObject().setLocalScale({-2, 1});
    auto p = draw();
    ASSERT_EQ(p.kinds("sprite:").size(), 1u);
    const auto& c = p.calls.back();
    EXPECT_NEAR(c.rect.x + c.rect.w / 2, 640 + 2 * kPpu, 1e-3);
    EXPECT_NEAR(c.rect.y + c.rect.h / 2, 360 - 1 * kPpu, 1e-3);
    EXPECT_NEAR(c.rect.w, 2 * kPpu, 1e-3);
    EXPECT_NEAR(c.rect.h, 0.5f * kPpu, 1e-3);
    EXPECT_TRUE(c.flipX);
    EXPECT_NEAR(c.rotation, 30, 1e-3);
}

TEST_F(SpriteDrawTest, AMirroredParentMirrorsItsChildrenAndTheirPlaces) {
    auto parent = world().createObject("Enemy");
    parent->setPosition({1, 0});
    parent->setLocalScale({-1, 1});
    auto child = sprite("muzzle flash", {0, 0}, parent.get());
    child->gameObject().setLocalPosition({1, 0});
    child->flipX = true; // mirrored twice: drawn as is
    auto p = draw();
    const auto& c = p.calls.back();
    EXPECT_NEAR(c.rect.x + c.rect.w / 2, 640 + 0 * kPpu, 1e-3); // world x = 1 - 1
    EXPECT_FALSE(c.flipX);
}

TEST_F(SpriteDrawTest, SpritesOutOfViewAreSkipped) {
    sprite("far away", {100, 0});
    // The centre is 0.3 units outside the view, so culling by centre alone would lose this sprite.
    sprite("edge", {9.9f, 0}); // partly inside the right edge at x = 9.6
    EXPECT_EQ(draw().kinds("sprite:"), (std::vector<std::string>{"sprite:edge"}));
}

} // namespace
