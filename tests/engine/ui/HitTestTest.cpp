/*
 * Checks which control receives a press when several lie under the pointer, and what on-screen
 * controls do to the input state. The tests load a scene, click through a script or queue raw
 * pointer events, run frames, and then read the probe's calls or the input. The canvas with the
 * higher sorting order wins, then the later sibling, while a full-screen panel with a control
 * shuts out the rest. Events take effect in the next frame, so a check needs a frames call before
 * it.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

using namespace engine;

namespace {

// A 200 x 100 button at the centre of the reference screen, calling Probe.bump.
std::string button(const std::string& name, const std::string& extra = "") {
    // The extra text lands after the onClick list, so it must start with a comma.
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "UiRect", "sizeDelta": [200, 100]}, {"type": "Image"},
        {"type": "Button", "onClick": [{"target": "Probe", "method": "bump"}])" +
           extra + "}]}";
}

// Anchors from 0 to 1 with no extra size stretch it over the whole canvas; its alpha of 0 makes it
// invisible.
const std::string kFader = R"({"name": "Fader", "components": [
    {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    {"type": "Image", "color": [0, 0, 0, 0]}]})";

// The first text goes inside the Canvas; the second follows it as further root objects and must
// start with a comma.
std::string sceneWith(const std::string& canvasChildren, const std::string& more = "") {
    return R"({"objects": [{"name": "Probe", "components": [{"type": "ClickProbe"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
           canvasChildren + "]}" + more + "]}";
}

class HitTestTest : public UiFixture {
  protected:
    // A scripted click in the next frame.
    void click(const std::string& path) {
        // The path gives only the place. Whatever lies on top there takes the click, so a click at
        // Canvas/Under can reach Canvas/Over.
        script("0 click \"" + path + "\"\n");
        frames(1);
    }
};

// Half of 1920 x 1080.
constexpr Vec2 kCentre{960, 540};

} // namespace

TEST_F(HitTestTest, AFullScreenFaderBlocksClicksWhileActiveEvenWhenClear) {
    mustLoad(sceneWith(button("Play") + "," + kFader));
    click("Canvas/Play");
    EXPECT_TRUE(calls().empty()) << "the clear fader lies in front of the button";
    object("Canvas/Fader").setActive(false);
    click("Canvas/Play");
    EXPECT_EQ(calls(), std::vector<std::string>{"bump"});
}

// While a panel is shown, a button outside it (even one drawn above it) takes no clicks or keys and blocks
// none: the pause button cannot open a menu over the dead panel.
TEST_F(HitTestTest, OnlyTheTopPanelTakesInput) {
    const std::string panel = R"({"name": "Panel", "components": [
        {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}],
        "children": [{"name": "Restart", "components": [{"type": "UiRect", "sizeDelta": [200, 100]},
            {"type": "Button", "shortcut": "R", "onClick": [{"target": "Probe", "method": "say", "arg": "restart"}]}]}]})";
    const std::string above = R"(, {"name": "Top", "components": [{"type": "Canvas", "sortingOrder": 5}],
        "children": [{"name": "Pause", "components": [{"type": "UiRect", "sizeDelta": [300, 300]},
            {"type": "Button", "shortcut": "P", "onClick": [{"target": "Probe", "method": "say", "arg": "pause"}]}]}]})";
    mustLoad(sceneWith(panel, above));
    click("Top/Pause");
    // R belongs to the panel's button and P to the shut-out Pause, so the two records expected are
    // the click above and R.
    script("0 key P down\n0 key R down\n");
    frames(1);
    EXPECT_EQ(calls(), (std::vector<std::string>{"say restart", "say restart"}))
        << "the click at the pause button reaches the panel's button under it";
    // calls() refers to the probe's own list, so this empties it.
    calls().clear();
    object("Canvas/Panel").setActive(false);
    click("Top/Pause");
    EXPECT_EQ(calls(), std::vector<std::string>{"say pause"});
}

TEST_F(HitTestTest, AnImageThatIsNoRaycastTargetLetsClicksThrough) {
    mustLoad(sceneWith(button("Play") + "," + kFader));
    // The fader stays active and in front; only its part in hit testing ends.
    object("Canvas/Fader").getComponent<Image>()->raycastTarget = false;
    click("Canvas/Play");
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(HitTestTest, ANonInteractableButtonSwallowsTheClickOfWhatLiesUnderIt) {
    // Both buttons have the same place and size; Over comes later and so lies in front.
    mustLoad(sceneWith(button("Under") + "," + button("Over", R"(, "interactable": false)")));
    click("Canvas/Under");
    EXPECT_TRUE(calls().empty());
    object("Canvas/Over").getComponent<Button>()->interactable = true;
    click("Canvas/Under");
    EXPECT_EQ(calls().size(), 1u) << "the later sibling is on top and takes it";
    object("Canvas/Over").setActive(false);
    click("Canvas/Under");
    EXPECT_EQ(calls().size(), 2u);
}

TEST_F(HitTestTest, HigherSortingOrderIsOnTopWhateverTheHierarchy) {
    // Front is listed first, so by hierarchy alone Back would be on top.
    const std::string scene = R"({"objects": [
        {"name": "Probe", "components": [{"type": "ClickProbe"}]},
        {"name": "Front", "components": [{"type": "Canvas", "sortingOrder": 5}], "children": [
            {"name": "A", "components": [{"type": "UiRect", "sizeDelta": [200, 100]}, {"type": "Image"},
                {"type": "Button", "onClick": [{"target": "Probe", "method": "say", "arg": "front"}]}]}]},
        {"name": "Back", "components": [{"type": "Canvas", "sortingOrder": 0}], "children": [
            {"name": "B", "components": [{"type": "UiRect", "sizeDelta": [200, 100]}, {"type": "Image"},
                {"type": "Button", "onClick": [{"target": "Probe", "method": "say", "arg": "back"}]}]}]}]})";
    mustLoad(scene);
    click("Back/B");
    EXPECT_EQ(calls(), std::vector<std::string>{"say front"});
    // Back keeps 0, so Front at -1 now falls behind it; no reload is needed.
    object("Front").getComponent<Canvas>()->sortingOrder = -1;
    click("Back/B");
    EXPECT_EQ(calls().back(), "say back");
}

TEST_F(HitTestTest, APressOnAChildImageReachesTheButtonAboveIt) {
    // Icon has no Button of its own: the press goes up to its parent.
    mustLoad(sceneWith(R"({"name": "Play", "components": [{"type": "UiRect", "sizeDelta": [200, 100]},
        {"type": "Button", "onClick": [{"target": "Probe", "method": "bump"}]}],
        "children": [{"name": "Icon", "components": [{"type": "UiRect", "sizeDelta": [50, 50]}, {"type": "Image"}]}]})"));
    click("Canvas/Play/Icon");
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(HitTestTest, AButtonClicksOnlyWhenReleasedOverItself) {
    using K = PointerEvent::Kind;
    mustLoad(sceneWith(button("Play")));
    input->queuePointer({1, K::Down, kCentre});
    frames(1);
    // 300 to the right is outside: the button reaches only 100 from its centre. The release there
    // drops the press.
    input->queuePointer({1, K::Move, kCentre + Vec2{300, 0}});
    input->queuePointer({1, K::Up, kCentre + Vec2{300, 0}});
    frames(1);
    EXPECT_TRUE(calls().empty());
    input->queuePointer({1, K::Down, kCentre});
    frames(1);
    EXPECT_TRUE(calls().empty()) << "a press alone does not click";
    // 90, 40 is still within the half size of 100, 50, so the release may be off the point
    // pressed.
    input->queuePointer({1, K::Up, kCentre + Vec2{90, 40}});
    frames(1);
    EXPECT_EQ(calls().size(), 1u);
}

TEST_F(HitTestTest, AnOnScreenButtonHoldsItsControlWhileThePointerIsDown) {
    using K = PointerEvent::Kind;
    mustLoad(sceneWith(
        R"({"name": "Jump", "components": [{"type": "UiRect", "sizeDelta": [200, 100]}, {"type": "Image"},
        {"type": "OnScreenButton", "controlName": "Jump"}]})"));
    input->queuePointer({3, K::Down, kCentre});
    frames(1);
    EXPECT_TRUE(input->buttonDown("Jump"));
    frames(1);
    // buttonDown holds for one frame only; button lasts until the release.
    EXPECT_FALSE(input->buttonDown("Jump"));
    EXPECT_TRUE(input->button("Jump"));
    input->queuePointer({3, K::Up, {0, 0}});
    frames(1);
    EXPECT_TRUE(input->buttonUp("Jump")) << "released wherever the pointer lifts";

    input->queuePointer({3, K::Down, kCentre});
    frames(1);
    // No Up event is queued: the pointer is still down when the control goes away.
    object("Canvas/Jump").setActive(false);
    frames(1);
    EXPECT_FALSE(input->button("Jump")) << "hiding the control lets go of it";
}

TEST_F(HitTestTest, AScriptedClickOnAnOnScreenButtonIsAJumpThatFrame) {
    mustLoad(sceneWith(
        R"({"name": "Jump", "components": [{"type": "UiRect", "sizeDelta": [200, 100]}, {"type": "Image"},
        {"type": "OnScreenButton", "controlName": "Jump"}]})"));
    click("Canvas/Jump");
    // Press and release fall in one frame, so the press is reported although nothing is held at
    // its end.
    EXPECT_TRUE(input->buttonDown("Jump"));
    EXPECT_FALSE(input->button("Jump"));
}

TEST_F(HitTestTest, OnScreenArrowsAddTheirValuesToTheAxis) {
    using K = PointerEvent::Kind;
    mustLoad(sceneWith(
        R"({"name": "Left", "components": [{"type": "UiRect", "anchoredPosition": [-400, 0]}, {"type": "Image"},
            {"type": "OnScreenAxisButton", "axisName": "Horizontal", "value": -1}]},
        {"name": "Right", "components": [{"type": "UiRect", "anchoredPosition": [400, 0]}, {"type": "Image"},
            {"type": "OnScreenAxisButton", "axisName": "Horizontal", "value": 1}]})"));
    // Two pointers, one on each arrow: -1, then -1 + 1 = 0, then 1 once the first lifts.
    input->queuePointer({1, K::Down, kCentre - Vec2{400, 0}});
    frames(1);
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), -1);
    input->queuePointer({2, K::Down, kCentre + Vec2{400, 0}});
    frames(1);
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), 0);
    input->queuePointer({1, K::Up, kCentre - Vec2{400, 0}});
    frames(1);
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), 1);
    // Cancel lets go of the arrow as Up does, here without a position.
    input->queuePointer({2, K::Cancel, {}});
    frames(1);
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), 0);
}

TEST_F(HitTestTest, AClickOnAMissingObjectFailsTheRun) {
    mustLoad(sceneWith(button("Play")));
    // A misspelt path must stop the run with a reason, not pass as a click that hit nothing.
    click("Canvas/Plya");
    ASSERT_TRUE(engine_->failed());
    EXPECT_NE(engine_->failure().find("no object \"Canvas/Plya\""), std::string::npos) << engine_->failure();
}
