// Chapter 2 played by step plans: each level from its start to its exit, in "Chapter 2-3" through the dragon
// queen.
#include <gtest/gtest.h>

#include "ChapterPlay.h"
#include "game/core/level/BossActivation.h"
#include "game/enemies/drakes/DragonQueenController.h"

TEST(Chapter2PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    ChapterPlay::play({{"Chapter 2-1", "chapter_2-1_plan.txt", false},
                       {"Chapter 2-2", "chapter_2-2_plan.txt", false},
                       {"Chapter 2-3", "chapter_2-3_plan.txt", true}},
                      "Chapter 1-3", [] {
                          const auto& queen = game::DragonQueenController::instanceDragonQueenMoreth;
                          ASSERT_TRUE(queen.alive());
                          EXPECT_TRUE(queen->dragonQueenMorethDead);
                          EXPECT_TRUE(queen->hasSwitched);
                          EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
                      });
}
