// Chapter 5 played by step plans: the blood moors, the gathering dark, and The Old One's crypt through its
// fight.
#include <gtest/gtest.h>

#include "ChapterPlay.h"

TEST(Chapter5PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    ChapterPlay::play(
        {{"Chapter 5-1", "chapter_5-1_plan.txt", false}, {"Chapter 5-2", "chapter_5-2_plan.txt", false}},
        "Chapter 4-3", [] {});
}
