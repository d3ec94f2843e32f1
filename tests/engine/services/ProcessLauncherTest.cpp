/*
 * Starts real child programs and checks that a start that fails returns false and leaves nothing
 * running, and that a child's failing exit status is reported once, when the child is reaped.
 */
#include <gtest/gtest.h>

#include "engine/services/ProcessLauncher.h"

using namespace engine;

TEST(ProcessLauncher, AMissingProgramOrNoProgramIsAQuietFailure) {
    ProcessLauncher launcher;
    EXPECT_FALSE(launcher.spawn({"brannok-no-such-program-here", "https://x.y"}));
    EXPECT_FALSE(launcher.spawn({}));
    EXPECT_FALSE(launcher.spawn({""}));
    EXPECT_EQ(launcher.running(), 0u);
}

TEST(ProcessLauncher, AProgramThatEndsInFailureIsReportedOnceWhenReaped) {
    struct Case {
        const char* program;
        int failures;
    } cases[] = {{"false", 1}, {"true", 0}};
    for (const auto& c : cases) {
        ProcessLauncher launcher;
        int failures = 0;
        ASSERT_TRUE(launcher.spawn({c.program}, [&] { ++failures; })) << c.program;
        while (launcher.running() > 0) // the child ends on its own; reap never blocks
            launcher.reap();
        // The child is already gone, so this extra call must not report it again.
        launcher.reap();
        EXPECT_EQ(failures, c.failures) << c.program;
    }
}
