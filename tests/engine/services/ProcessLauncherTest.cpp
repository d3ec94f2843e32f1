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
