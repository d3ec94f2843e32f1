/*
 * Follows pad buttons from a script through an action asset to a method on another object. The
 * scenes hold a Hero with a probe that records what it receives and an Input object whose
 * PlayerInput binds actions to that probe by name. The action file is written in setup, so it is
 * there when a scene is loaded and its bindings are checked. Further tests feed in faulty bindings
 * and faulty assets and look for the part of the message that tells where the mistake is, and the
 * last one checks the shipped action map.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/core/Reflect.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"

using namespace engine;

namespace {

// Writes each delivered action down as one string, so a test can compare order, phase and value
// together. A press of Jump becomes "Jump Started 1" and its release "Jump Canceled 0".
class ActionProbe : public Behaviour {
    ENGINE_BEHAVIOUR(ActionProbe, Behaviour)
  public:
    std::vector<std::string> seen;
    void onAction(ActionContext c) {
        // Indexed by the numeric value of the phase, so the order of these names has to match the
        // enum.
        static const char* phases[] = {"Waiting", "Started", "Performed", "Canceled"};
        seen.push_back(c.action + " " + phases[static_cast<int>(c.phase)] + " " +
                       std::to_string(static_cast<int>(c.value)));
    }
    // Takes an int on purpose: it is reflected like onAction but has the wrong parameter, which
    // one of the load error cases needs.
    void notAnAction(int) {}
    static void reflect(Reflector<ActionProbe>& r) {
        // The "method" strings in a scene can only name what is registered here.
        r.method("onAction", &ActionProbe::onAction).method("notAnAction", &ActionProbe::notAnAction);
    }
};

// Slash Attack has two bindings, so the tests can overlap or swap buttons within one action; Jump
// has a single one.
constexpr const char* kActions = R"({"name": "TestActions", "maps": [{"name": "BrannokControls", "actions": [
    {"name": "Jump", "type": "Button", "bindings": ["<Gamepad>/buttonSouth"]},
    {"name": "Slash Attack", "type": "Button", "bindings": ["<Gamepad>/buttonWest", "<Gamepad>/rightShoulder"]}]}]})";

// The fields are spliced in after a comma, so the text must hold at least one field and no
// trailing comma.
std::string scene(const std::string& playerInputFields) {
    return R"({"objects": [{"name": "Hero", "components": [{"type": "ActionProbe"}]},
        {"name": "Input", "components": [{"type": "PlayerInput", )" +
           playerInputFields + "}]}]}";
}

// Both actions go to the same method, which puts their deliveries into one list in the order they
// happen.
const std::string kEvents = R"("actions": "TestActions", "events": [
    {"action": "Jump", "target": "Hero", "method": "onAction"},
    {"action": "Slash Attack", "target": "Hero", "method": "onAction"}])";

class PlayerInputTest : public InputFixture {
  protected:
    void SetUp() override {
        InputFixture::SetUp();
        dir.write("input/TestActions.json", kActions);
    }
    // Looks the probe up anew on each call and dereferences it directly, so a scene with Hero in
    // it must be loaded first.
    ActionProbe& probe() { return *world().findPath("Hero")->getComponent<ActionProbe>(); }
};

} // namespace
ENGINE_REGISTER(ActionProbe)

TEST_F(PlayerInputTest, PressDeliversStartedAndPerformedInOneFrameAndReleaseCanceled) {
    std::string err;
    ASSERT_TRUE(loadScene(scene(kEvents), err)) << err;
    // At 60 frames a second 0.05 s is frame 3 and 0.1 s is frame 6. The steps of 2, 1, 2 and 1
    // frames below stop just before and just after each of these.
    script("0 pad connect\n0.05 pad button buttonSouth down\n0.1 pad button buttonSouth up\n");
    frames(2);
    EXPECT_TRUE(probe().seen.empty());
    frames(1);
    EXPECT_EQ(probe().seen, (std::vector<std::string>{"Jump Started 1", "Jump Performed 1"}));
    frames(2);
    EXPECT_EQ(probe().seen.size(), 2u) << "holding delivers nothing more";
    frames(1);
    EXPECT_EQ(probe().seen.back(), "Jump Canceled 0");
}

TEST_F(PlayerInputTest, AnyBindingPressesTheActionAndATapInOneFrameGivesAllThreePhases) {
    std::string err;
    ASSERT_TRUE(loadScene(scene(kEvents), err)) << err;
    // Down and up carry the same time and so fall into frame 3 together. The tap must not get
    // lost: the press phases come first, then the cancel.
    script("0 pad connect\n0.05 pad button rightShoulder down\n0.05 pad button rightShoulder up\n");
    frames(3);
    EXPECT_EQ(probe().seen, (std::vector<std::string>{"Slash Attack Started 1", "Slash Attack Performed 1",
                                                      "Slash Attack Canceled 0"}));
}

TEST_F(PlayerInputTest, TheActionStaysPressedWhileAnyBindingIsHeld) {
    std::string err;
    ASSERT_TRUE(loadScene(scene(kEvents), err)) << err;
    // West is down from frame 3 to 9 and the right shoulder from 6 to 12. The second press starts
    // nothing new, and letting go of West cancels nothing while the shoulder is held. The cancel
    // comes in frame 12, when the last binding lifts.
    script("0 pad connect\n0.05 pad button buttonWest down\n0.1 pad button rightShoulder down\n"
           "0.15 pad button buttonWest up\n0.2 pad button rightShoulder up\n");
    frames(11);
    EXPECT_EQ(probe().seen, (std::vector<std::string>{"Slash Attack Started 1", "Slash Attack Performed 1"}));
    frames(1);
    EXPECT_EQ(probe().seen.back(), "Slash Attack Canceled 0");
    EXPECT_EQ(probe().seen.size(), 3u);
}

TEST_F(PlayerInputTest, ADisabledPlayerInputDeliversNothing) {
    std::string err;
    ASSERT_TRUE(loadScene(scene(kEvents), err)) << err;
    // Disabled after loading, so the bindings themselves are valid and only the enabled state can
    // keep the events back.
    world().findPath("Input")->getComponent<PlayerInput>()->setEnabled(false);
    script("0 pad connect\n0 pad button buttonSouth down\n");
    frames(2);
    EXPECT_TRUE(probe().seen.empty());
}

// One faulty set of PlayerInput fields and a piece of the message it must give.
struct BadBinding {
    std::string fields;
    std::string error;
};

// Built on PlayerInputTest so that the action file and the probe type exist and only the fields
// under test are wrong.
class PlayerInputLoadErrorTest : public PlayerInputTest, public ::testing::WithParamInterface<BadBinding> {};

TEST_P(PlayerInputLoadErrorTest, NamesTheObjectTheFieldAndTheName) {
    std::string err;
    ASSERT_FALSE(loadScene(scene(GetParam().fields), err));
    EXPECT_NE(err.find(GetParam().error), std::string::npos) << err;
    // The message must also lead to the place in the scene, whichever mistake was made.
    EXPECT_NE(err.find("object \"Input\": PlayerInput: field \"events\""), std::string::npos) << err;
}

// The cases go through the links of a binding: action, method, parameter type, map and asset.
// "Missing" is a well-formed name with no file behind it, while "../TestActions" is already
// refused as a name.
INSTANTIATE_TEST_SUITE_P(
    Events, PlayerInputLoadErrorTest,
    ::testing::Values(
        BadBinding{
            R"("actions": "TestActions", "events": [{"action": "Jumpp", "target": "Hero", "method": "onAction"}])",
            "unknown action \"Jumpp\" in map \"BrannokControls\""},
        BadBinding{
            R"("actions": "TestActions", "events": [{"action": "Jump", "target": "Hero", "method": "nope"}])",
            "no component of object \"Hero\" has a method \"nope\""},
        BadBinding{
            R"("actions": "TestActions", "events": [{"action": "Jump", "target": "Hero", "method": "notAnAction"}])",
            "method \"notAnAction\" takes int, not an action context"},
        BadBinding{
            R"("actions": "TestActions", "defaultMap": "Other", "events": [{"action": "Jump", "target": "Hero", "method": "onAction"}])",
            "has no map \"Other\""},
        BadBinding{
            R"("actions": "Missing", "events": [{"action": "Jump", "target": "Hero", "method": "onAction"}])",
            "Missing.json: cannot be read"},
        BadBinding{
            R"("actions": "../TestActions", "events": [{"action": "Jump", "target": "Hero", "method": "onAction"}])",
            "is not a content name"}));

// With no events there is no binding to check, so the load itself succeeds and the missing map
// shows up as an engine failure. With events, the same "Other" map already fails the load, as in
// the cases above.
TEST_F(PlayerInputTest, AMissingMapFailsAtCreationEvenWithoutEvents) {
    std::string err;
    ASSERT_TRUE(loadScene(scene(R"("actions": "TestActions", "defaultMap": "Other")"), err)) << err;
    ASSERT_TRUE(engine_->failed());
    EXPECT_NE(engine_->failure().find("object \"Input\": PlayerInput:"), std::string::npos)
        << engine_->failure();
    EXPECT_NE(engine_->failure().find("has no map \"Other\""), std::string::npos) << engine_->failure();
}

// An asset text and the message expected after the file name, which the test puts in front itself.
struct BadAsset {
    const char* json;
    const char* error;
};

class ActionAssetErrorTest : public ::testing::TestWithParam<BadAsset> {};

TEST_P(ActionAssetErrorTest, NamesFileMapAndAction) {
    std::string err;
    // Parsed straight from memory; the path is only a label for the messages and no such file is
    // needed.
    EXPECT_FALSE(InputActionAsset::parse(Json::parse(GetParam().json), "input/X.json", err));
    EXPECT_NE(err.find(std::string("input/X.json: ") + GetParam().error), std::string::npos) << err;
}

// The mistakes sit at different depths, from a binding inside an action up to a key of the whole
// asset, and the message names the map and action only where there is one.
INSTANTIATE_TEST_SUITE_P(
    Files, ActionAssetErrorTest,
    ::testing::Values(
        BadAsset{
            R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button", "bindings": ["<Gamepad>/buttonSouthh"]}]}]})",
            "map \"M\": action \"A\": unknown binding \"<Gamepad>/buttonSouthh\""},
        BadAsset{R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Value", "bindings": []}]}]})",
                 "map \"M\": action \"A\": \"type\" must be \"Button\""},
        BadAsset{R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button", "bindings": []},
                               {"name": "A", "type": "Button", "bindings": []}]}]})",
                 "map \"M\": action \"A\" is declared twice"},
        BadAsset{R"({"maps": [], "schemes": []})", "unknown key \"schemes\""}));

TEST(ShippedActions, BrannokControlsHasTheFiveGamepadActions) {
    std::string err;
    // Reads from the default content root, not from a test folder, so a change to the shipped file
    // shows up here.
    auto asset = InputActionAsset::load(ContentLibrary::defaultRoot(), "PlayerActions", err);
    ASSERT_TRUE(asset) << err;
    const auto* map = asset->map("BrannokControls");
    ASSERT_TRUE(map);
    const std::pair<const char*, PadButton> expected[] = {{"Slash Attack", PadButton::West},
                                                          {"Stab Attack", PadButton::North},
                                                          {"Sword of Stars Attack", PadButton::East},
                                                          {"Invincible", PadButton::RightShoulder},
                                                          {"Jump", PadButton::South}};
    // Five entries in total and five different names found below leave no room for an extra
    // action.
    ASSERT_EQ(map->actions.size(), 5u);
    for (const auto& [name, button] : expected) {
        const auto* a = map->action(name);
        ASSERT_TRUE(a) << name;
        // Compares the whole list, so a second button on an action would fail as well.
        EXPECT_EQ(a->bindings, std::vector<PadButton>{button}) << name;
    }
}
