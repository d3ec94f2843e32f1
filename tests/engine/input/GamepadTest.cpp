/*
 * Plays timed scripts into a gamepad and checks its state frame by frame, then tests the button
 * names and the conversion of raw SDL stick readings without a script. Script times are in
 * seconds, so the expected state follows from the number of frames run. A press or release shows
 * as an edge for one frame, while button() holds for as long as the button is down.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"
#include "engine/input/SdlEventPump.h"

using namespace engine;

using GamepadTest = InputFixture;

TEST_F(GamepadTest, ScriptedPadConnectsMovesItsStickAndPressesButtons) {
    script("0.05 pad connect\n0.05 pad stick 0.1 -1\n0.1 pad button buttonWest down\n0.15 pad button "
           "buttonWest up\n"
           "0.2 pad disconnect\n");
    // At 60 frames a second 0.05 s falls on frame 3, so the pad is still absent after 2. The later
    // steps fall on frames 6, 9 and 12.
    frames(2);
    EXPECT_FALSE(input->gamepad().connected());
    frames(1);
    const Gamepad& pad = input->gamepad();
    EXPECT_TRUE(pad.connected());
    EXPECT_FLOAT_EQ(pad.leftStick().x, 0.1f) << "the scripted stick is taken as it is, without a dead zone";
    EXPECT_FLOAT_EQ(pad.leftStick().y, -1);
    frames(3);
    EXPECT_TRUE(pad.buttonDown("buttonWest"));
    EXPECT_TRUE(pad.button(PadButton::West));
    EXPECT_FALSE(pad.button("buttonSouth"));
    frames(1);
    EXPECT_FALSE(pad.buttonDown("buttonWest"));
    EXPECT_TRUE(pad.button("buttonWest"));
    frames(2);
    EXPECT_TRUE(pad.buttonUp("buttonWest"));
    frames(3);
    EXPECT_FALSE(pad.connected());
    EXPECT_EQ(pad.leftStick(), Vec2{});
}

TEST_F(GamepadTest, DisconnectingLetsGoOfHeldButtons) {
    script("0 pad connect\n0 pad button rightShoulder down\n0.05 pad disconnect\n");
    frames(1);
    EXPECT_TRUE(input->gamepad().button("rightShoulder"));
    frames(2);
    // The script never releases the button; the disconnect itself must produce the release edge.
    EXPECT_TRUE(input->gamepad().buttonUp("rightShoulder"));
    EXPECT_FALSE(input->gamepad().button("rightShoulder"));
}

TEST(GamepadNames, EveryButtonNameRoundTrips) {
    for (const char* n : {"buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "rightShoulder"}) {
        auto b = Gamepad::buttonFromName(n);
        ASSERT_TRUE(b) << n;
        EXPECT_STREQ(Gamepad::buttonName(*b), n);
    }
    EXPECT_FALSE(Gamepad::buttonFromName("leftShoulder"));
}

TEST(GamepadStick, RawReadingsHaveARadialDeadZone) {
    EXPECT_EQ(SdlEventPump::stickFromRaw(0, 0), Vec2{});
    // The zone is measured on both axes together: this reading is about 2828 from the centre, some
    // 9% of full travel.
    EXPECT_EQ(SdlEventPump::stickFromRaw(2000, -2000), Vec2{}) << "resting noise reads zero";
    const Vec2 right = SdlEventPump::stickFromRaw(32767, 0);
    EXPECT_FLOAT_EQ(right.x, 1);
    EXPECT_FLOAT_EQ(right.y, 0);
    const Vec2 up = SdlEventPump::stickFromRaw(0, -32768);
    EXPECT_FLOAT_EQ(up.y, 1) << "SDL's y grows downwards";
    // Readings outside the zone are rescaled, not passed through: 0.525 of full travel comes out
    // as 0.5.
    const Vec2 half = SdlEventPump::stickFromRaw(static_cast<int16_t>(0.525f * 32767), 0);
    EXPECT_NEAR(half.x, 0.5f, 1e-3f);
}
