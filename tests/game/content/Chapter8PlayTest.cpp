// Chapter 8 played by step plans: the castle's outer ward, its great hall and the king's stair.
#include <gtest/gtest.h>

#include "ChapterPlay.h"

TEST(Chapter8PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    ChapterPlay::play({{"Chapter 8-1", "chapter_8-1_plan.txt", false},
                       {"Chapter 8-2", "chapter_8-2_plan.txt", false},
                       {"Chapter 8-3", "chapter_8-3_plan.txt", false}},
                      "Chapter 7-3", [] {});
}
