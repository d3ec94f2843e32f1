// Chapter 6 played by step plans: the graveyard of the corpse thieves, its necromancers and what they raise;
// the frozen passes with their ice, hedgehogs and giants; the Grim Reaper's field through its fight.
#include <gtest/gtest.h>

#include "ChapterPlay.h"
#include "game/core/level/BossActivation.h"
#include "game/enemies/undead/GrimReaperController.h"

TEST(Chapter6PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    ChapterPlay::play({{"Chapter 6-1", "chapter_6-1_plan.txt", false},
                       {"Chapter 6-2", "chapter_6-2_plan.txt", false},
                       {"Chapter 6-3", "chapter_6-3_plan.txt", true}},
                      "Chapter 5-3", [] {
                          const auto& reaper = game::GrimReaperController::instanceGrimReaper;
                          ASSERT_TRUE(reaper.alive());
                          EXPECT_TRUE(reaper->GrimReaperDead);
                          EXPECT_TRUE(reaper->hasSwitched);
                          EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
                      });
}

// From the map with a fresh store the enemies' patrols draw another random sequence than after 6-1, so the
// hedgehogs stand elsewhere when the hero comes: the level must play through either way.
TEST(Chapter6PlayTest, TheFrozenPassesPlayToTheirExitFromAFreshStore) {
    ChapterPlay::play({{"Chapter 6-2", "chapter_6-2_plan.txt", false}}, "Chapter 6-1", [] {});
}
