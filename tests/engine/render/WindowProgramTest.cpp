#include <gtest/gtest.h>

#include <algorithm>

#include "support/RunProgram.h"

namespace {

// The windowed game on a machine without a display: one line saying so, and status 2.
TEST(WindowProgram, WithoutADisplaySaysSoInOneLineAndExitsWithTwo) {
    struct Case {
        std::vector<std::string> env;
        const char* expect;
    };
    const Case cases[] = {
        {{}, "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {{"DISPLAY=:987"}, "no display to open the window on"}, // named but not there: no invisible stand-in
    };
    for (const auto& c : cases) {
        auto r = runProgram(BRANNOK_GAME_PATH, {}, c.env, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
        EXPECT_EQ(r.status, 2) << r.err;
        EXPECT_EQ(r.err.rfind("brannok: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.expect), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(WindowProgram, BadArgumentsExitWithTwo) {
    auto r = runProgram(BRANNOK_GAME_PATH, {"--bogus"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("bogus"), std::string::npos) << r.err;
}

} // namespace
