// Chapter 6 played by step plans: the graveyard of the corpse thieves, its necromancers and what they raise.
#include <gtest/gtest.h>

#include "ChapterPlay.h"

TEST(Chapter6PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    ChapterPlay::play({{"Chapter 6-1", "chapter_6-1_plan.txt", false}}, "Chapter 5-3", [] {});
}
