/*
 * Loads small scenes with one button and checks how its fields turn into calls on a ClickProbe,
 * read back as text. Clicks come from scripted shortcut keys, run frame by frame, or straight from
 * click(). Wrong onClick entries and key names must already fail the load, with a message that
 * names the button. The last test lets a scene override a template's click list.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

std::string sceneWithButton(const std::string& buttonFields) {
    // The fields are pasted in after the comma that follows the type, so they must be at least one
    // JSON member with no leading comma.
    return R"({"objects": [{"name": "Probe", "components": [{"type": "ClickProbe"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Play", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button", )" +
           buttonFields + "}]}]}]}";
}

using ButtonTest = UiFixture;

} // namespace

TEST_F(ButtonTest, TheShortcutKeyClicksOnceWhenItGoesDown) {
    mustLoad(sceneWithButton(R"("shortcut": "p", "onClick": [{"target": "Probe", "method": "bump"}])"));
    // The scene says "p"; the key is stored under its upper-case name.
    EXPECT_EQ(object("Canvas/Play").getComponent<Button>()->shortcut.name, "P");
    script("0.05 key P down\n0.15 key P up\n");
    // The press at 0.05 falls in the third frame: two frames give no call, the next gives one.
    frames(2);
    EXPECT_TRUE(calls().empty());
    frames(1);
    EXPECT_EQ(calls().size(), 1u);
    frames(8);
    EXPECT_EQ(calls().size(), 1u) << "holding the key clicks no more";
}

TEST_F(ButtonTest, TheShortcutIsIgnoredWhileNotInteractableOrHidden) {
    mustLoad(sceneWithButton(
        R"("shortcut": "Escape", "interactable": false, "onClick": [{"target": "Probe", "method": "bump"}])"));
    script("0 key Escape down\n0.05 key Escape up\n");
    frames(3);
    EXPECT_TRUE(calls().empty());
    // Interactable again, so that only being hidden can stop the second press.
    object("Canvas/Play").getComponent<Button>()->interactable = true;
    object("Canvas/Play").setActive(false);
    // The second script counts its times from 0 again.
    Time::reset();
    script("0 key Escape down\n0.05 key Escape up\n");
    frames(3);
    EXPECT_TRUE(calls().empty());
}

// The call is raw JSON and may hold several list entries; the expected records follow their order.
struct CallCase {
    std::string call;
    std::vector<std::string> expected;
};

class ButtonCallTest : public UiFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(ButtonCallTest, ClickPassesTheArgumentTheMethodTakes) {
    mustLoad(sceneWithButton(R"("onClick": [)" + GetParam().call + "]"));
    // No frame or pointer is needed: the calls are made before click() returns.
    object("Canvas/Play").getComponent<Button>()->click();
    EXPECT_EQ(calls(), GetParam().expected);
}

// The number 2 reaches scale as 2.000000, so a whole number is accepted where a fraction is. The
// last case puts two entries in the list, which run in the order written.
INSTANTIATE_TEST_SUITE_P(
    Args, ButtonCallTest,
    ::testing::Values(
        CallCase{R"({"target": "Probe", "method": "bump"})", {"bump"}},
        CallCase{R"({"target": "Probe", "method": "count", "arg": 3})", {"count 3"}},
        CallCase{R"({"target": "Probe", "method": "scale", "arg": 2})", {"scale 2.000000"}},
        CallCase{R"({"target": "Probe", "method": "scale", "arg": 0.5})", {"scale 0.500000"}},
        CallCase{R"({"target": "Probe", "method": "say", "arg": "Chapter 1-1"})", {"say Chapter 1-1"}},
        CallCase{R"({"target": "Probe", "method": "flag", "arg": true})", {"flag true"}},
        CallCase{R"({"target": "Probe", "method": "bump"}, {"target": "Probe", "method": "count", "arg": 1})",
                 {"bump", "count 1"}}));

struct LoadErrorCase {
    std::string fields;
    std::string error;
};

class ButtonLoadErrorTest : public UiFixture, public ::testing::WithParamInterface<LoadErrorCase> {};

TEST_P(ButtonLoadErrorTest, NamesTheButtonAndTheMethod) {
    std::string err;
    // The message means something only after a failed load, so a scene that loads ends the test
    // here.
    ASSERT_FALSE(loadScene(sceneWithButton(GetParam().fields), err));
    // Stops at the word "field", since the cases break both onClick and shortcut.
    EXPECT_NE(err.find("object \"Canvas/Play\": Button: field"), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().error), std::string::npos) << err;
}

// An int argument is neither defaulted nor rounded: count fails without arg and with 1.5 alike.
INSTANTIATE_TEST_SUITE_P(
    Content, ButtonLoadErrorTest,
    ::testing::Values(
        LoadErrorCase{R"("onClick": [{"target": "Probe", "method": "nope"}])",
                      "no component of object \"Probe\" has a method \"nope\" (its components: ClickProbe)"},
        LoadErrorCase{R"("onClick": [{"target": "Probe", "method": "count"}])",
                      "method \"count\" of object \"Probe\" takes an int"},
        LoadErrorCase{R"("onClick": [{"target": "Probe", "method": "count", "arg": 1.5}])", "takes an int"},
        LoadErrorCase{R"("onClick": [{"target": "Probe", "method": "bump", "arg": 1}])", "takes no argument"},
        LoadErrorCase{R"("onClick": [{"target": "Probe", "method": "flag", "arg": "yes"}])", "takes a bool"},
        LoadErrorCase{R"("onClick": [{"target": "Probe", "method": "action"}])",
                      "action context, which a button cannot give"},
        LoadErrorCase{R"("onClick": [{"target": "Nobody", "method": "bump"}])", "no object \"Nobody\""},
        LoadErrorCase{R"("onClick": [{"target": "Probe", "method": "bump", "args": 1}])",
                      "unknown key \"args\""},
        LoadErrorCase{R"("shortcut": "Enterr")", "unknown key name \"Enterr\""}));

TEST_F(ButtonTest, ASceneCanReplaceATemplatesClickList) {
    dir.write("templates/PlayButton.json",
              R"({"name": "Play", "components": [{"type": "UiRect"}, {"type": "Image"},
        {"type": "ClickProbe"}, {"type": "Button", "onClick": [{"target": ".", "method": "bump"}, {"target": ".", "method": "count", "arg": 2}]}]})");
    mustLoad(R"({"objects": [{"name": "Probe", "components": [{"type": "ClickProbe"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"template": "PlayButton", "set": {":Button": {"onClick": [{"target": "Probe", "method": "say", "arg": "scene"}]}}}]}]})");
    object("Canvas/Play").getComponent<Button>()->click();
    EXPECT_EQ(calls(), std::vector<std::string>{"say scene"});
    // A merged list would have left bump and count 2 here, on the Play object's own probe, which
    // the template names with a dot.
    EXPECT_TRUE(calls("Canvas/Play").empty());
}
