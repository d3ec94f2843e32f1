// Chapter 3 played by step plans: the land of thieves, the harbour, and the captain's coast both ways, once
// paying his price and once refusing it and fighting him.
#include <gtest/gtest.h>

#include "ChapterPlay.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/level/BossActivation.h"
#include "game/enemies/pirates/PirateBossController.h"

TEST(Chapter3PlayTest, PlansPlayEachLevelToItsExitAndTheCaptainIsPaid) {
    // Enough for his price, whatever the first two levels bring.
    ChapterPlay::play(
        {{"Chapter 3-1", "chapter_3-1_plan.txt", false},
         {"Chapter 3-2", "chapter_3-2_plan.txt", false},
         {"Chapter 3-3", "chapter_3-3_pay_plan.txt", false, 1, false}},
        "Chapter 2-3", [] {}, 300);
    const auto& captain = game::PirateBossController::instancePirateBoss;
    ASSERT_FALSE(captain.empty());
    EXPECT_FALSE(captain->pirateBossDead);
    EXPECT_EQ(captain->currentState, game::pirateBossStates::idle);
}

TEST(Chapter3PlayTest, TheCaptainsCoastPlayedByRefusingAndFighting) {
    ChapterPlay::play({{"Chapter 3-3", "chapter_3-3_fight_plan.txt", true}}, "Chapter 3-2", [] {
        const auto& captain = game::PirateBossController::instancePirateBoss;
        ASSERT_TRUE(captain.alive());
        EXPECT_TRUE(captain->pirateBossDead);
        EXPECT_TRUE(captain->hasSwitched);
        EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
    });
}
