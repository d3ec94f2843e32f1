/*
 * Checks that a control switches its UiRect to a second, compact layout on key or gamepad input
 * and back to the full one on pointer input. One scene runs through a list of inputs, and after
 * each the size and position are compared.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/CompactUiRect.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

// A jump button in the bottom-right corner; compact, a small square on the bottom edge.
const char* kScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Jump", "components": [
        {"type": "UiRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-60, 60], "sizeDelta": [200, 200]},
        {"type": "CompactUiRect", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
         "anchoredPosition": [-20, 10], "sizeDelta": [100, 100]},
        {"type": "Image"}]}]}]})";

using CompactUiRectTest = UiFixture;

} // namespace

TEST_F(CompactUiRectTest, KeysAndThePadShrinkTheControlAndAPressOnTheScreenRestoresIt) {
    mustLoad(kScene);
    const auto& rect = *object("Canvas/Jump").getComponent<UiRect>();
    frames(1);
    EXPECT_EQ(rect.sizeDelta, (Vec2{200, 200})) << "full at the start";

    struct Step {
        const char* input;
        bool compact;
    };
    // The steps share one scene and alternate, so each must undo the state the one before it left.
    const Step steps[] = {
        {"key J down", true},
        {"drag 10 0", false}, // a touch on the screen
        {"pad connect\n0 pad button buttonSouth down", true},
        {"click Canvas/Jump", false},
        {"pad connect\n0 pad stick 0.9 0", true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.input);
        // The leading 0 dates only the first line, which is why the pad steps write their own 0
        // after the line break.
        script(std::string("0 ") + s.input + "\n");
        frames(2);
        EXPECT_EQ(rect.sizeDelta, (s.compact ? Vec2{100, 100} : Vec2{200, 200}));
        EXPECT_EQ(rect.anchoredPosition, (s.compact ? Vec2{-20, 10} : Vec2{-60, 60}));
    }
}
