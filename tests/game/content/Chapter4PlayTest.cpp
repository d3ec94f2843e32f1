// Chapter 4 played by step plans: the forest's edge, the deep wood, and Zorkog's hollow through its fight.
#include <gtest/gtest.h>

#include "ChapterPlay.h"
#include "game/core/level/BossActivation.h"
#include "game/enemies/forest/ZorkogController.h"

// All three levels run in one store, which starts with "Chapter 3-3" marked as cleared. The
// closing function runs for "Chapter 4-3" alone, the one run flagged as having a boss.
TEST(Chapter4PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    ChapterPlay::play({{"Chapter 4-1", "chapter_4-1_plan.txt", false},
                       {"Chapter 4-2", "chapter_4-2_plan.txt", false},
                       {"Chapter 4-3", "chapter_4-3_plan.txt", true}},
                      "Chapter 3-3", [] {
                          const auto& zorkog = game::ZorkogController::instanceZorkog;
                          // Must come before the lines that dereference zorkog; a failure leaves
                          // just this function.
                          ASSERT_TRUE(zorkog.alive());
                          EXPECT_TRUE(zorkog->ZorkogDead);
                          EXPECT_TRUE(zorkog->hasSwitched);
                          EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
                      });
}
