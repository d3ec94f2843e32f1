/*
 * Checks how UI rectangles are measured, ordered and drawn. The first two tests call the scale and
 * rectangle arithmetic directly, with no engine behind them. The others load a small JSON scene
 * through the fixture, then either ask UiLayout for places or let the UI system draw into a
 * painter that keeps a list of operations. Layout coordinates have y going up and the painter's
 * have y going down, so the drawing test also covers the flip between them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

// Keeps what the UI draws, in the painter's own pixels (y down).
class RecordingPainter : public Painter {
  public:
    // One drawing call. The kind comes first in what, followed for text and sprites by a space and
    // the string or sprite name, so a single comparison checks both. Circles and polygons leave
    // rect empty, size is set for text alone and points for polygons alone.
    struct Op {
        std::string what;
        RectF rect;
        Color color;
        float size = 0;
        size_t points = 0;
    };
    RecordingPainter(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    void fillRect(RectF r, Color c) override { ops.push_back({"rect", r, c}); }
    void outlineRect(RectF r, Color c, float) override { ops.push_back({"outline", r, c}); }
    void fillCircle(Vec2, float, Color c) override { ops.push_back({"circle", {}, c}); }
    void fillPolygon(const std::vector<Vec2>& p, Color c) override {
        ops.push_back({"polygon", {}, c, 0, p.size()});
    }
    void drawText(std::string_view text, RectF box, float size, Color c, TextAlign) override {
        ops.push_back({"text " + std::string(text), box, c, size});
    }
    void drawSprite(const std::string& sprite, RectF r, Color tint, bool, bool, float) override {
        ops.push_back({"sprite " + sprite, r, tint});
    }
    // Kept in call order, which is what lets a test check what is painted over what.
    std::vector<Op> ops;

  private:
    int w_, h_;
};

using LayoutTest = UiFixture;

} // namespace

TEST(CanvasScale, BlendsWidthAndHeightMatches) {
    Canvas c;
    // The blend multiplies powers of the two ratios to the 1920 x 1080 reference. For 3840 x 1080
    // the width ratio is 2 and the height ratio 1, so a match of 0.5 gives sqrt(2), where a plain
    // average would give 1.5. Match 0 takes the width ratio alone and match 1 the height ratio
    // alone.
    struct Case {
        Vec2 screen;
        float match, scale;
    } cases[] = {{{1920, 1080}, 0.5f, 1}, {{960, 540}, 0.5f, 0.5f}, {{3840, 1080}, 0.5f, std::sqrt(2.0f)},
                 {{3840, 1080}, 0, 2},    {{3840, 1080}, 1, 1},     {{1280, 1024}, 1, 1024.0f / 1080}};
    for (const auto& k : cases) {
        c.matchWidthOrHeight = k.match;
        EXPECT_NEAR(c.scaleFor(k.screen), k.scale, 1e-5f)
            << k.screen.x << "x" << k.screen.y << " match " << k.match;
    }
}

TEST(UiRectLayout, AnchorsPivotAndSizeDelta) {
    UiRect r;
    const RectF parent{100, 50, 400, 200};
    // With stretched anchors sizeDelta is added to the parent's size: 400 - 100 = 300 wide and 200
    // - 40 = 160 high. The pivot is still the default, and the loss is split evenly between the
    // sides, so x is 100 + 50 and y is 50 + 20.
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {-100, -40};
    const RectF inset = r.layoutIn(parent);
    EXPECT_FLOAT_EQ(inset.x, 150);
    EXPECT_FLOAT_EQ(inset.y, 70);
    EXPECT_FLOAT_EQ(inset.w, 300);
    EXPECT_FLOAT_EQ(inset.h, 160);
    // With both anchors on one point sizeDelta is the whole size. The anchor is the parent's right
    // end at its lowest y, (500, 50), and the offset moves it to (490, 70). A pivot of (1, 0) puts
    // the rectangle's right edge there, so x is 490 - 30 = 460.
    r.anchorMin = r.anchorMax = {1, 0};
    r.pivot = {1, 0};
    r.anchoredPosition = {-10, 20};
    r.sizeDelta = {30, 40};
    const RectF corner = r.layoutIn(parent);
    EXPECT_FLOAT_EQ(corner.x, 100 + 400 - 10 - 30);
    EXPECT_FLOAT_EQ(corner.y, 50 + 20);
}

TEST_F(LayoutTest, NestedRectsScaleWithTheScreen) {
    mustLoad(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Panel", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-100, -100]}],
         "children": [{"name": "Icon", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
             "pivot": [0, 0], "anchoredPosition": [10, 20], "sizeDelta": [30, 40]}]}]}]}]})");
    // The panel loses 50 units on each side, so its corner is at (50, 50) and the icon's offset of
    // (10, 20) lands on (60, 70).
    auto full = UiLayout::place(object("Canvas/Panel/Icon"), {1920, 1080});
    ASSERT_TRUE(full);
    EXPECT_FLOAT_EQ(full->screenRect.x, 60);
    EXPECT_FLOAT_EQ(full->screenRect.y, 70);
    EXPECT_FLOAT_EQ(full->screenRect.w, 30);
    // Half the reference size in both directions gives a scale of 0.5, which applies to offsets
    // and sizes alike: x 60 becomes 30 and height 40 becomes 20.
    auto half = UiLayout::place(object("Canvas/Panel/Icon"), {960, 540});
    EXPECT_FLOAT_EQ(half->screenRect.x, 30);
    EXPECT_FLOAT_EQ(half->screenRect.h, 20);
    EXPECT_FALSE(UiLayout::place(object("Canvas"), {1920, 1080})->canvas == nullptr);
}

TEST_F(LayoutTest, APanelMovesOntoAnotherRectanglesPlace) {
    mustLoad(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Info", "components": [{"type": "UiRect", "anchorMin": [1, 1], "anchorMax": [1, 1]}]},
        {"name": "Anchor", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [300, 200]}]}]}]})");
    auto info = object("Canvas/Info").getComponent<UiRect>();
    // The two rectangles have different anchors, so copying anchoredPosition would put Info
    // somewhere else. Going through the canvas position makes the setter subtract Info's own
    // anchor, the corner at (1920, 1080).
    info->setCanvasPosition(object("Canvas/Anchor").getComponent<UiRect>()->canvasPosition());
    EXPECT_EQ(info->canvasPosition(), (Vec2{300, 200}));
    EXPECT_EQ(info->anchoredPosition, (Vec2{300 - 1920, 200 - 1080}));
}

TEST_F(LayoutTest, DrawsCanvasesInOrderFlippedToThePaintersPixels) {
    // Top stands first in the scene but has the higher sortingOrder, so drawing in plain hierarchy
    // order would fail here.
    mustLoad(R"({"objects": [
        {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [
            {"name": "Fader", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                {"type": "Image", "color": [0, 0, 0, 0.5]}]}]},
        {"name": "Hud", "components": [{"type": "Canvas"}], "children": [
            {"name": "Banner", "components": [{"type": "UiRect", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                "sizeDelta": [200, 100]}, {"type": "Image", "sprite": "Banner"}, {"type": "Text", "text": "Chapter 1-1", "fontSize": 40}]},
            {"name": "Dial", "components": [{"type": "UiRect"}, {"type": "Image", "fillMethod": "Radial360", "fillAmount": 0.5}]},
            {"name": "Locked", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button", "interactable": false}]},
            {"name": "Hidden", "active": false, "components": [{"type": "UiRect"}, {"type": "Image"}]},
            {"name": "Clear", "components": [{"type": "UiRect"}, {"type": "Image", "color": [1, 1, 1, 0]}]}]}]})");
    // Half the reference size, so the banner's width of 200 is drawn as 100 and its font size of
    // 40 as 20.
    RecordingPainter p(960, 540);
    ui->draw(p);
    ASSERT_GE(p.ops.size(), 5u);
    EXPECT_EQ(p.ops[0].what, "sprite Banner");
    EXPECT_FLOAT_EQ(p.ops[0].rect.y, 0) << "anchored to the top: y 0 in the painter";
    EXPECT_FLOAT_EQ(p.ops[0].rect.w, 100);
    EXPECT_EQ(p.ops[1].what, "text Chapter 1-1");
    EXPECT_FLOAT_EQ(p.ops[1].size, 20);
    // Starts past the banner's sprite and text. After the dial's three polygons i is 5, the locked
    // button's rectangle, and the fader's at 6 is the last of seven operations.
    size_t polygons = 0, i = 2;
    for (; i < p.ops.size() && p.ops[i].what == "polygon"; ++i)
        ++polygons;
    EXPECT_EQ(polygons, 3u) << "half a turn from the bottom: to a corner, up the side, to the top";
    ASSERT_LT(i + 1, p.ops.size());
    EXPECT_EQ(p.ops[i].what, "rect");
    EXPECT_FLOAT_EQ(p.ops[i].color.a, 0.502f) << "a disabled button is tinted";
    EXPECT_EQ(p.ops.back().what, "rect") << "the higher canvas is drawn last";
    EXPECT_FLOAT_EQ(p.ops.back().rect.w, 960);
    EXPECT_EQ(p.ops.size(), i + 2) << "hidden and clear images draw nothing";
}

// The layout finds canvases among those created: still in hierarchy order whatever the creation order, a
// canvas inside another part of it, and only while enabled, active and not destroyed.
TEST_F(LayoutTest, CanvasesComeInHierarchyOrderOnlyWhileEnabledActiveAndAlive) {
    mustLoad(R"({"objects": [
        {"name": "Shelf"},
        {"name": "First", "components": [{"type": "Canvas"}], "children": [
            {"name": "Inner", "components": [{"type": "Canvas"}]}]},
        {"name": "Later", "active": false, "components": [{"type": "Canvas"}]},
        {"name": "Off", "components": [{"type": "Canvas"}]}]})");
    object("Off").getComponent<Canvas>()->setEnabled(false);
    // Made after the scene but placed before its canvases: hierarchy order, not creation order.
    auto early = world().createObject("Early");
    early->addComponent<Canvas>();
    early->setParent(&object("Shelf"), false);
    // Builds the layout anew on each call, so every check sees the world as it is then.
    auto order = [&] {
        std::vector<std::string> names;
        for (const auto& e : UiLayout::build(world(), {1920, 1080}))
            names.push_back(e.object->name);
        return names;
    };
    EXPECT_EQ(order(), (std::vector<std::string>{"Early", "First", "Inner"}));
    object("Later").setActive(true);
    EXPECT_EQ(order(), (std::vector<std::string>{"Early", "First", "Inner", "Later"}));
    // Inner is a child of First and leaves the list with it, although only First is destroyed.
    world().destroy(object("First"));
    engine_->frame(1.0 / 60);
    EXPECT_EQ(order(), (std::vector<std::string>{"Early", "Later"}));
}
