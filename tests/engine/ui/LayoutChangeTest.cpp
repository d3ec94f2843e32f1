// What the UI does each frame must follow changes made after the first frame: sliders shown, hidden or moved
// to another canvas are refreshed exactly while they are laid out, whether or not a key went down (a key
// makes the UI lay everything out for the shortcuts), and shortcuts reach the buttons as they are now.
#include <gtest/gtest.h>

#include <functional>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

// A slider in a group on the root canvas; the group carries a canvas of its own, which the test turns off.
const std::string kSliderScene = R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
    "children": [{"name": "Group", "components": [{"type": "Canvas", "sortingOrder": 3}], "children": [
        {"name": "Bar", "components": [{"type": "UiRect", "sizeDelta": [400, 40]},
            {"type": "Slider", "fillRect": "./Fill"}],
         "children": [{"name": "Fill", "components": [{"type": "UiRect"}]}]}]}]}]})";

struct RefreshCase {
    std::string name;
    // Changes the scene after the first frame and returns the slider to write a value to.
    std::function<Slider&(World&)> change;
    // True if the value 7 must come back as 1, false if it must stay 7.
    bool refreshed;
};

// The path must exist, since the result is dereferenced at once. A change that moves an object
// must look it up first.
Object& find(World& w, const char* path) {
    return *w.findPath(path);
}
Slider& bar(World& w) {
    return *find(w, "Canvas/Group/Bar").findComponent<Slider>();
}
Canvas& canvasOf(World& w, const char* path) {
    return *find(w, path).findComponent<Canvas>();
}

// The flag says whether a key goes down in the frame under test.
class SliderRefreshTest : public UiFixture,
                          public ::testing::WithParamInterface<std::tuple<RefreshCase, bool>> {};

} // namespace

// Lays out one frame, changes the scene, writes 7 past the slider's setter and runs one more
// frame. The slider has the default range up to 1, so a refresh turns 7 into 1; without a refresh
// 7 stays. The outcome must not depend on the key.
TEST_P(SliderRefreshTest, AValueWrittenToTheFieldIsClampedNextFrameOnlyWhileLaidOut) {
    const auto& [c, keyDown] = GetParam();
    mustLoad(kSliderScene);
    // With the group's own canvas off, the bar belongs to the outer Canvas at first, and a case
    // can later swap the two.
    canvasOf(world(), "Canvas/Group").setEnabled(false);
    // Needed before the change, which must be noticed by a UI that has already laid out once.
    frames(1);
    Slider& s = c.change(world());
    s.value = 7;
    Time::reset();
    if (keyDown) script("0 key Z down\n");
    frames(1);
    EXPECT_FLOAT_EQ(s.value, c.refreshed ? 1.0f : 7.0f);
}

// Eight changes, each with and without a key, give sixteen tests. The last two differ in where a
// Slider is added: a second one on Bar, beside the loaded one, is not refreshed, while one on
// Group, which had none, is.
INSTANTIATE_TEST_SUITE_P(
    Changes, SliderRefreshTest,
    ::testing::Combine(
        ::testing::Values(RefreshCase{"AsLoaded", [](World& w) -> Slider& { return bar(w); }, true},
                          RefreshCase{"GroupHidden",
                                      [](World& w) -> Slider& {
                                          find(w, "Canvas/Group").setActive(false);
                                          return bar(w);
                                      },
                                      false},
                          RefreshCase{"SliderDisabled",
                                      [](World& w) -> Slider& {
                                          bar(w).setEnabled(false);
                                          return bar(w);
                                      },
                                      false},
                          RefreshCase{"CanvasDisabled",
                                      [](World& w) -> Slider& {
                                          // Both canvases are now off, so nothing lays the bar
                                          // out.
                                          canvasOf(w, "Canvas").setEnabled(false);
                                          return bar(w);
                                      },
                                      false},
                          RefreshCase{
                              "InnerCanvasBecomesTheRoot",
                              [](World& w) -> Slider& {
                                  // With the outer canvas off and the inner one on, the group's
                                  // canvas takes over and the bar is laid out again.
                                  canvasOf(w, "Canvas").setEnabled(false);
                                  canvasOf(w, "Canvas/Group").setEnabled(true);
                                  return bar(w);
                              },
                              true},
                          RefreshCase{
                              "MovedOffTheCanvas",
                              [](World& w) -> Slider& {
                                  // Taken before the move: afterwards the path Canvas/Group/Bar no
                                  // longer leads to it.
                                  Slider& s = bar(w);
                                  // Without a parent the bar has no canvas above it.
                                  s.gameObject().setParent(nullptr);
                                  return s;
                              },
                              false},
                          RefreshCase{
                              "SecondSliderOfTheObject",
                              [](World& w)
                                  -> Slider& { return *find(w, "Canvas/Group/Bar").addComponent<Slider>(); },
                              false},
                          RefreshCase{
                              "SliderAddedToAnotherObject",
                              [](World& w)
                                  -> Slider& { return *find(w, "Canvas/Group").addComponent<Slider>(); },
                              true}),
        ::testing::Bool()),
    [](const auto& info) {
        // gtest needs distinct names: GroupHidden and GroupHiddenWithAKeyDown, for example.
        return std::get<0>(info.param).name + (std::get<1>(info.param) ? "WithAKeyDown" : "");
    });

namespace {
class SharedFillTest : public UiFixture, public ::testing::WithParamInterface<bool> {};
} // namespace

// The fill shows the slider laid out last: canvases by sorting order, not the order the sliders were made.
TEST_P(SharedFillTest, SlidersSharingAFillLeaveItToTheOneLaidOutLast) {
    // Front is listed first but sorts above Back, so creation order and layout order disagree.
    mustLoad(R"({"objects": [
        {"name": "Front", "components": [{"type": "Canvas", "sortingOrder": 2}], "children": [
            {"name": "A", "components": [{"type": "Slider", "fillRect": "./Fill"}],
             "children": [{"name": "Fill", "components": [{"type": "UiRect"}]}]}]},
        {"name": "Back", "components": [{"type": "Canvas"}], "children": [
            {"name": "B", "components": [{"type": "Slider"}]}]}]})");
    Slider& a = *find(world(), "Front/A").findComponent<Slider>();
    Slider& b = *find(world(), "Back/B").findComponent<Slider>();
    // Now both sliders write to the rectangle under A.
    b.fillRect = a.fillRect;
    a.value = 0.25f;
    b.value = 0.75f;
    if (GetParam()) script("0 key Z down\n");
    frames(1);
    // Back lays out first and writes 0.75, then Front writes 0.25 over it. In the order of
    // creation 0.75 would remain.
    EXPECT_FLOAT_EQ(a.fillRect->anchorMax.x, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(KeyDownOrNot, SharedFillTest, ::testing::Bool());

namespace {

// A button with shortcut P at the centre, and a full-screen panel holding a button with shortcut R.
const std::string kPanelScene = R"({"objects": [{"name": "Probe", "components": [{"type": "ClickProbe"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Pause", "components": [{"type": "UiRect", "sizeDelta": [200, 100]}, {"type": "Image"},
            {"type": "Button", "shortcut": "P", "onClick": [{"target": "Probe", "method": "say", "arg": "pause"}]}]},
        {"name": "Panel", "components": [
            {"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Image"}],
         "children": [{"name": "Restart", "components": [{"type": "UiRect", "sizeDelta": [200, 100]},
            {"type": "Button", "shortcut": "R", "onClick": [{"target": "Probe", "method": "say", "arg": "restart"}]}]}]}]}]})";

class ShortcutChangeTest : public UiFixture {
  protected:
    // Presses P and R at the same time and returns the calls they made, P's first. The list and
    // the clock start afresh, and both keys are let go within the three frames, so that the next
    // call sees new presses and no old records.
    std::vector<std::string> pressBoth() {
        calls().clear();
        Time::reset();
        script("0 key P down\n0 key R down\n0.02 key P up\n0.02 key R up\n");
        frames(3);
        return calls();
    }
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(ShortcutChangeTest, KeysFollowWhatIsShownNow) {
    mustLoad(kPanelScene);
    object("Canvas/Panel").setActive(false);
    object("Canvas/Pause").setActive(false);
    frames(1);
    EXPECT_TRUE(pressBoth().empty()) << "nothing with a shortcut is shown";
    object("Canvas/Pause").setActive(true);
    EXPECT_EQ(pressBoth(), Calls{"say pause"}) << "shown after the first frame";
    object("Canvas/Panel").setActive(true);
    EXPECT_EQ(pressBoth(), Calls{"say restart"}) << "the panel takes the keys";
    // The panel still fills the screen, but its one button no longer counts, so P gets through.
    object("Canvas/Panel/Restart").getComponent<Button>()->setEnabled(false);
    EXPECT_EQ(pressBoth(), Calls{"say pause"}) << "a panel with no control of its own takes no keys";
}

TEST_F(ShortcutChangeTest, APanelCountsWhileItsRectangleFillsTheScreen) {
    mustLoad(kPanelScene);
    auto rect = object("Canvas/Panel").getComponent<UiRect>();
    // The panel now covers only the left half of the canvas, so both keys pass.
    rect->anchorMax = {0.5f, 1};
    frames(1);
    EXPECT_EQ(pressBoth(), (Calls{"say pause", "say restart"})) << "half the screen is no panel";
    rect->anchorMax = {1, 1};
    EXPECT_EQ(pressBoth(), Calls{"say restart"});
    // The size is added to the anchored span: being 10 units short of the full width is enough for
    // the panel to stop shutting out P.
    rect->sizeDelta = {-10, 0};
    EXPECT_EQ(pressBoth(), (Calls{"say pause", "say restart"}));
}
