// Chapter 7 played by step plans: the roads of the orc and goblin alliance, their banners and drawbridges,
// and the war camp through the fight of The Filth and Rashguk.
#include <gtest/gtest.h>

#include "ChapterPlay.h"
#include "game/core/level/BossActivation.h"
#include "game/enemies/orcs/RashgukController.h"
#include "game/enemies/orcs/TheFilthController.h"

TEST(Chapter7PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    game::TheFilthController::instanceTheFilth.reset();
    game::RashgukController::instanceRashguk.reset();
    ChapterPlay::play({{"Chapter 7-1", "chapter_7-1_plan.txt", false},
                       {"Chapter 7-2", "chapter_7-2_plan.txt", false},
                       {"Chapter 7-3", "chapter_7-3_plan.txt", true, 2}},
                      "Chapter 6-3", [] {
                          const auto& filth = game::TheFilthController::instanceTheFilth;
                          ASSERT_TRUE(filth.alive());
                          EXPECT_TRUE(filth->TheFilthDead);
                          EXPECT_TRUE(filth->hasSwitched);
                          EXPECT_TRUE(game::RashgukController::instanceRashguk->dead);
                          EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
                      });
}
