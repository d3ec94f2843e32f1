/*
 * Checks the geometry of radial and linear image fills, the blending of gradients, and a slider
 * that drives a fill's size and colour. The geometry tests call ImageFill directly on one fixed
 * rectangle and judge the result by area and position, not by exact vertices. The slider tests
 * load a health bar scene in which TestBar looks up the slider's share in a gradient and writes
 * the colour to the fill image.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/Slider.h"

using namespace engine;

namespace {

float triangleArea(const std::vector<Vec2>& t) {
    // Half the cross product of two edges; fabs makes the winding order irrelevant.
    return std::fabs((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y)) / 2;
}

float area(const std::vector<std::vector<Vec2>>& pieces) {
    float a = 0;
    for (const auto& p : pieces) {
        EXPECT_EQ(p.size(), 3u);
        a += triangleArea(p);
    }
    return a;
}

// Spans x 10 to 210 and y 20 to 120, with its centre at 110, 70.
const RectF kRect{10, 20, 200, 100};

// A stand-in for the health bar: a slider whose fill takes its colour from a gradient.
class TestBar : public Behaviour {
    ENGINE_BEHAVIOUR(TestBar, Behaviour)
  public:
    Handle<Slider> slider;
    Gradient gradient;
    Handle<Image> fill;
    void SetMaxHealth(int h) {
        // The maximum goes first because setValue clamps to the current range: with a maximum
        // still at 1, a value of 10 would be cut to 1.
        slider->setMaxValue(static_cast<float>(h));
        slider->setValue(static_cast<float>(h));
        fill->color = gradient.evaluate(1);
    }
    void SetHealth(int h) {
        slider->setValue(static_cast<float>(h));
        // Reads the share back after the clamp, so a value of -3 takes the colour at 0.
        fill->color = gradient.evaluate(slider->normalizedValue());
    }
    static void reflect(Reflector<TestBar>& r) {
        r.field("slider", &TestBar::slider)
            .field("gradient", &TestBar::gradient)
            .field("fill", &TestBar::fill);
    }
};

} // namespace
ENGINE_REGISTER(TestBar)

TEST(RadialFill, CoversItsShareOfTheRectangle) {
    // The whole is 200 * 100 = 20000. An eighth is 2500, the triangle between the centre, the
    // middle of a side and a corner, so the amounts here end on one of these points.
    for (float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.75f, 0.875f, 1.0f})
        for (int origin = 0; origin < 4; ++origin)
            for (bool clockwise : {true, false})
                EXPECT_NEAR(area(ImageFill::radial(kRect, amount, origin, clockwise)),
                            amount * kRect.w * kRect.h, 0.5f)
                    << amount << " from " << origin << (clockwise ? " clockwise" : " anticlockwise");
    EXPECT_TRUE(ImageFill::radial(kRect, -1, 0, true).empty());
    EXPECT_NEAR(area(ImageFill::radial(kRect, 2, 0, true)), kRect.w * kRect.h, 0.5f)
        << "clamped to a full turn";
}

TEST(RadialFill, ARoundDialKeepsInsideItsEllipse) {
    const Vec2 c{kRect.x + kRect.w / 2, kRect.y + kRect.h / 2};
    // Pi times the half axes 100 and 50, about 15708. Triangles with straight outer edges fall
    // slightly short of the curve, hence the tolerance of one percent.
    const float ellipse = 3.14159265f * kRect.w * kRect.h / 4;
    for (float amount : {0.01f, 0.25f, 0.6f, 1.0f})
        for (int origin = 0; origin < 4; ++origin) {
            const auto pieces = ImageFill::radial(kRect, amount, origin, true, RadialShape::Ellipse);
            EXPECT_NEAR(area(pieces), amount * ellipse, 0.01f * ellipse) << amount << " from " << origin;
            for (const auto& p : pieces)
                for (const Vec2& v : p) {
                    // Scaled by the half sides, the ellipse becomes the unit circle: its edge
                    // gives 1, a corner of the rectangle 1 + 1 = 2.
                    const float dx = (v.x - c.x) / (kRect.w / 2), dy = (v.y - c.y) / (kRect.h / 2);
                    EXPECT_LE(dx * dx + dy * dy, 1.0f + 1e-4f) << "a corner of the rectangle shows";
                }
        }
    EXPECT_TRUE(ImageFill::radial(kRect, 0, 0, true, RadialShape::Ellipse).empty());
}

TEST(RadialFill, AQuarterFillsTheQuadrantAfterItsOrigin) {
    // Quadrant as signs of x and y from the centre (y up).
    struct Case {
        int origin;
        bool clockwise;
        // Origins 0 to 3 are the middles of the bottom, right, top and left sides: from the
        // bottom, clockwise leads into the lower left quadrant, -1, -1.
        int sx, sy;
    } cases[] = {{0, true, -1, -1}, {0, false, 1, -1}, {1, true, 1, -1},
                 {2, true, 1, 1},   {3, true, -1, 1},  {3, false, -1, -1}};
    const Vec2 c{kRect.x + kRect.w / 2, kRect.y + kRect.h / 2};
    for (const auto& k : cases) {
        const auto pieces = ImageFill::radial(kRect, 0.25f, k.origin, k.clockwise);
        ASSERT_FALSE(pieces.empty());
        for (const auto& p : pieces)
            for (const Vec2& v : p) {
                // Multiplying by the sign makes the wanted side positive; the small slack admits
                // points on the axes.
                EXPECT_GE((v.x - c.x) * k.sx, -1e-3f) << "origin " << k.origin;
                EXPECT_GE((v.y - c.y) * k.sy, -1e-3f) << "origin " << k.origin;
            }
    }
}

TEST(LinearFill, ShowsTheShareFromItsOrigin) {
    const RectF left = ImageFill::linear(kRect, true, 0.25f, 0);
    EXPECT_FLOAT_EQ(left.x, 10);
    EXPECT_FLOAT_EQ(left.w, 50);
    // Origin 1 measures from the far end: a quarter of 200 is 50, so x is 10 + 200 - 50 = 160.
    // Likewise y below is 20 + 100 - 50 = 70.
    const RectF right = ImageFill::linear(kRect, true, 0.25f, 1);
    EXPECT_FLOAT_EQ(right.x, 160);
    const RectF top = ImageFill::linear(kRect, false, 0.5f, 1);
    EXPECT_FLOAT_EQ(top.y, 70);
    EXPECT_FLOAT_EQ(top.h, 50);
    EXPECT_FLOAT_EQ(ImageFill::linear(kRect, false, 3, 0).h, 100);
}

TEST(GradientTest, BlendsBetweenKeysAndHoldsBeyondThem) {
    Gradient g;
    g.keys = {{0.25f, {1, 0, 0, 1}}, {0.75f, {0, 1, 0, 0}}};
    // Halfway between 0.25 and 0.75, so each channel, alpha included, is the mean of both keys.
    const Color mid = g.evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.g, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.5f);
    EXPECT_EQ(g.evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(g.evaluate(1), (Color{0, 1, 0, 0}));
    // With no keys at all the result is a default Color.
    EXPECT_EQ(Gradient{}.evaluate(0.3f), Color{});
}

class SliderGradientTest : public UiFixture {
  protected:
    // The gradient is pasted in as raw JSON, so that the same scene can also carry malformed ones.
    std::string scene(const std::string& gradient) {
        return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Health Bar", "components": [{"type": "UiRect", "sizeDelta": [400, 40]},
                {"type": "Slider", "fillRect": "./Fill Area/Fill"},
                {"type": "TestBar", "slider": ".", "fill": "./Fill Area/Fill", "gradient": )" +
               gradient + R"(}],
             "children": [{"name": "Fill Area", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
                 "children": [{"name": "Fill", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                     {"type": "Image"}]}]}]}]}]})";
    }
};

TEST_F(SliderGradientTest, TheFillTakesTheGradientAtTheSlidersShare) {
    mustLoad(scene(R"([[0, "#ff0000"], [1, "#00ff00"]])"));
    auto& bar = *object("Canvas/Health Bar").getComponent<TestBar>();
    bar.SetMaxHealth(10);
    EXPECT_FLOAT_EQ(bar.slider->value, 10);
    EXPECT_EQ(bar.fill->color, (Color{0, 1, 0, 1}));
    bar.SetHealth(4);
    EXPECT_FLOAT_EQ(bar.fill->color.r, 0.6f);
    EXPECT_FLOAT_EQ(bar.fill->color.g, 0.4f);
    const auto fill = object("Canvas/Health Bar/Fill Area/Fill").getComponent<UiRect>();
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.4f) << "the fill spans 40% of its area";
    bar.SetHealth(-3);
    EXPECT_FLOAT_EQ(bar.slider->value, 0) << "the slider keeps its value within its range";
    EXPECT_EQ(bar.fill->color, (Color{1, 0, 0, 1}));
}

TEST_F(SliderGradientTest, WholeNumbersRoundAndValuesWrittenToTheFieldAreClampedNextFrame) {
    mustLoad(scene("[]"));
    auto slider = object("Canvas/Health Bar").getComponent<Slider>();
    slider->wholeNumbers = true;
    slider->setMaxValue(10);
    slider->setValue(3.6f);
    EXPECT_FLOAT_EQ(slider->value, 4);
    // A direct write skips the clamp in setValue; the next frame applies it.
    slider->value = 25;
    frames(1);
    EXPECT_FLOAT_EQ(slider->value, 10);
}

TEST_F(SliderGradientTest, BadGradientsAreLoadErrors) {
    // In turn: keys out of order, a colour name, a position past 1, and an object in place of the
    // list.
    for (const char* g : {R"([[1, "#ff0000"], [0, "#00ff00"]])", R"([[0, "red"]])", R"([[1.5, "#ff0000"]])",
                          R"({"0": "#ff0000"})"}) {
        std::string err;
        EXPECT_FALSE(loadScene(scene(g), err)) << g;
        EXPECT_NE(err.find("TestBar: field \"gradient\""), std::string::npos) << err;
    }
}
