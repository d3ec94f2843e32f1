/*
 * Tests the named buttons, axes and keys that a script, the keyboard and direct calls drive
 * together. Buttons are checked through their down, held and up readings after each frame, axes
 * through the sum of their sources. The rest covers script mistakes: syntax is refused by the
 * parser, while wrong names and wrong pad use come out as an engine failure when the script is
 * handed over. Script times count from the start of the clock, so a test that runs several scripts
 * has to reset it.
 */
#include <gtest/gtest.h>

#include "InputFixture.h"

using namespace engine;

namespace {

// The three readings of a button in one frame. They are separate because a press and release
// within a frame gives down and up without held.
struct Edges {
    bool down, held, up;
    bool operator==(const Edges&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Edges& e) {
    // Lets GoogleTest print a mismatch as digits: a fresh press shows as {110}, a held button as
    // {010}.
    return o << "{" << e.down << e.held << e.up << "}";
}

class VirtualControlsTest : public InputFixture {
  protected:
    // The state of a virtual button after each of `n` frames.
    std::vector<Edges> record(const std::string& button, int n) {
        // Entry i is the state after frame i + 1, so an event at 0.05 s, frame 3, shows up in
        // r[2].
        std::vector<Edges> out;
        for (int i = 0; i < n; ++i) {
            frames(1);
            out.push_back({input->buttonDown(button), input->button(button), input->buttonUp(button)});
        }
        return out;
    }
};

// The frame of the press already counts as held, the frame of the release no longer does.
constexpr Edges kIdle{false, false, false}, kWentDown{true, true, false}, kHeld{false, true, false},
    kWentUp{false, false, true};

} // namespace

// At 60 frames a second, frame k starts at k/60 s: 0.05 s is frame 3, 0.1 s frame 6.
TEST_F(VirtualControlsTest, ScriptedButtonGoesDownOnlyInItsFrameThenHoldsThenGoesUp) {
    script("0.05 press Jump\n0.1 release Jump\n");
    EXPECT_EQ(record("Jump", 8),
              (std::vector<Edges>{kIdle, kIdle, kWentDown, kHeld, kHeld, kWentUp, kIdle, kIdle}));
}

TEST_F(VirtualControlsTest, PressAndReleaseInOneFrameStillReadsBothEdges) {
    script("0.05 press Jump\n0.05 release Jump\n");
    // At the end of frame 3 the button is up again, so held is false, yet both edges can be read
    // in that frame.
    EXPECT_EQ(record("Jump", 4), (std::vector<Edges>{kIdle, kIdle, {true, false, true}, kIdle}));
}

TEST_F(VirtualControlsTest, SpaceStandsInForJumpAndHoldingBothSourcesReleasesOnce) {
    // Space and the script both hold Jump from frame 3. Space lifts in frame 6, r[5], which must
    // not give an up edge; that comes when the script lets go in frame 9, r[8].
    script("0.05 key Space down\n0.05 press Jump\n0.1 key Space up\n0.15 release Jump\n");
    const auto r = record("Jump", 10);
    EXPECT_EQ(r[2], kWentDown);
    EXPECT_EQ(r[5], kHeld) << "the script still holds it when Space lifts";
    EXPECT_EQ(r[8], kWentUp);
}

TEST_F(VirtualControlsTest, ScriptedAxisIsAnalogAndStaysUntilChanged) {
    script("0 axis Horizontal 0.5\n0.1 axis Horizontal -0.25\n");
    frames(1);
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), 0.5f);
    frames(4);
    // Five frames in, still before the change in frame 6, the value has stayed without being sent
    // again.
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), -0.25f);
    EXPECT_FLOAT_EQ(input->axis("Vertical"), 0);
    // An unknown axis reads 0 and does not fail the engine.
    EXPECT_FLOAT_EQ(input->axis("No Such Axis"), 0);
}

TEST_F(VirtualControlsTest, KeyboardStandInsDriveTheAxes) {
    struct Case {
        std::vector<const char*> keys;
        float horizontal, vertical;
    } cases[] = {
        {{"Left"}, -1, 0},      {{"A"}, -1, 0},     {{"Right"}, 1, 0},
        {{"D"}, 1, 0},          {{"Up"}, 0, 1},     {{"W"}, 0, 1},
        {{"Down"}, 0, -1},      {{"S"}, 0, -1},     {{"Left", "Right"}, 0, 0},
        {{"A", "Left"}, -1, 0}, {{"D", "W"}, 1, 1}, {{"Space"}, 0, 0},
    };
    for (const auto& c : cases) {
        // The cases share one engine and the clock has moved on by four frames in each, so it is
        // set back for the times 0 and 0.05 to mean the same again.
        Time::reset();
        std::string text;
        for (const char* k : c.keys)
            text += "0 key " + std::string(k) + " down\n";
        // Letting the keys go in frame 3 lets the second half of the check see the axes return to
        // 0, and leaves no key held for the next case.
        for (const char* k : c.keys)
            text += "0.05 key " + std::string(k) + " up\n";
        script(text);
        frames(1);
        SCOPED_TRACE(text);
        EXPECT_FLOAT_EQ(input->axis("Horizontal"), c.horizontal);
        EXPECT_FLOAT_EQ(input->axis("Vertical"), c.vertical);
        frames(3);
        EXPECT_FLOAT_EQ(input->axis("Horizontal"), 0);
        EXPECT_FLOAT_EQ(input->axis("Vertical"), 0);
    }
}

TEST_F(VirtualControlsTest, KeyboardAndOnScreenValuesAddUpAndClamp) {
    script("0 axis Horizontal 0.5\n0 key A down\n0.05 key A up\n0.05 key D down\n");
    frames(1);
    // 0.5 from the axis and -1 from A.
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), -0.5f);
    frames(2);
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), 1.0f) << "0.5 + 1 is clamped to 1";
    // Gives 0.5 + 1 - 1 = 0.5. Had the clamped 1 been stored in place of the separate sources, the
    // result would be 0. No frame is needed for it to show.
    input->pressAxis("Horizontal", -1);
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), 0.5f);
    // Takes back the value pressed above, so the same number is passed.
    input->releaseAxis("Horizontal", -1);
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), 1.0f);
}

TEST_F(VirtualControlsTest, RawKeysByNameHaveEdges) {
    script("0.05 key F11 down\n0.1 key F11 up\n");
    frames(3);
    EXPECT_TRUE(input->keyDown("F11"));
    EXPECT_TRUE(input->key("F11"));
    EXPECT_FALSE(input->keyDown("Return"));
    frames(1);
    EXPECT_FALSE(input->keyDown("F11"));
    EXPECT_TRUE(input->key("F11"));
    frames(2);
    EXPECT_TRUE(input->keyUp("F11"));
    EXPECT_FALSE(input->key("F11"));
    // Asking for an unknown key is just false, unlike naming one in a script, which fails the
    // engine.
    EXPECT_FALSE(input->key("No Such Key"));
}

TEST_F(VirtualControlsTest, LetterKeysMatchWhateverTheCase) {
    script("0 key a down\n");
    frames(1);
    EXPECT_TRUE(input->key("A"));
    EXPECT_TRUE(input->key("a"));
    EXPECT_FLOAT_EQ(input->axis("Horizontal"), -1);
}

// A script that parses but cannot be played, and part of the failure it must cause.
struct BadScript {
    const char* text;
    const char* error;
};

class BadScriptTest : public InputFixture, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScriptTest, FailsTheEngineNamingTheLine) {
    // The helper asserts that the text parses, so the failure comes from handing the events to the
    // input system. No frame is run: even a mistake timed at 0.5 s is found at once.
    script(GetParam().text);
    ASSERT_TRUE(engine_->failed());
    EXPECT_NE(engine_->failure().find(GetParam().error), std::string::npos) << engine_->failure();
}

// The line number is that of the faulty line, not of the first: the second and fourth cases have a
// good line before it.
INSTANTIATE_TEST_SUITE_P(Scripts, BadScriptTest,
                         ::testing::Values(BadScript{"0 key Enterr down\n", "line 1: unknown key \"Enterr\""},
                                           BadScript{"0 pad connect\n0.1 pad button buttonSouthh down\n",
                                                     "line 2: unknown pad button"},
                                           BadScript{"0 pad button buttonSouth down\n",
                                                     "line 1: the pad is used before"},
                                           BadScript{"0 axis Horizontal 1\n0.5 video complete\n",
                                                     "line 2: there are no platform services"}));

// Only the parser is called here, so the service verbs can be checked with no engine or platform
// services behind them.
TEST(InputScriptParse, ServiceVerbsAndTheirMistakes) {
    struct Case {
        const char* line;
        const char* error; // empty: parses
    };
    const Case cases[] = {
        {"1 video complete", ""},
        {"1 video skip", ""},
        {"1 video fill off", ""},
        {"1 video fill on homeScreen", ""},
        {"1 clock 86400", ""},
        {"1 video", "usage: TIME video complete"},
        {"1 video finish", "usage: TIME video complete"},
        {"1 video fill maybe", "usage: TIME video complete"},
        {"1 clock", "usage: TIME clock SECONDS"},
        {"1 clock -5", "usage: TIME clock SECONDS"},
        {"1 clock soon", "usage: TIME clock SECONDS"},
    };
    for (const auto& c : cases) {
        std::vector<engine::InputEvent> out;
        std::string error;
        const bool ok = engine::InputScript::parse(c.line, "s", out, error);
        // Parsing has to succeed exactly when no error is expected, so a wrongly accepted line
        // fails too.
        EXPECT_EQ(ok, *c.error == '\0') << c.line << ": " << error;
        if (!ok) {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    std::vector<engine::InputEvent> out;
    std::string error;
    // Stops the test on a parse error, since the lines below index into the events.
    ASSERT_TRUE(engine::InputScript::parse("2 video fill off homeScreen\n3 clock 90.5\n", "s", out, error));
    EXPECT_EQ(out[0].verb, engine::InputEvent::Verb::VideoFill);
    // On and off are carried in the down flag, so "off" gives false.
    EXPECT_FALSE(out[0].down);
    EXPECT_EQ(out[0].name, "homeScreen");
    EXPECT_EQ(out[1].verb, engine::InputEvent::Verb::Clock);
    EXPECT_DOUBLE_EQ(out[1].seconds, 90.5);
}
