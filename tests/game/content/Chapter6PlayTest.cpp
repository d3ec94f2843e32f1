// Chapter 6 played by step plans: the graveyard of the corpse thieves, its necromancers and what they raise;
// the frozen passes with their ice, hedgehogs and giants.
#include <gtest/gtest.h>

#include "ChapterPlay.h"

TEST(Chapter6PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    ChapterPlay::play(
        {{"Chapter 6-1", "chapter_6-1_plan.txt", false}, {"Chapter 6-2", "chapter_6-2_plan.txt", false}},
        "Chapter 5-3", [] {});
}
