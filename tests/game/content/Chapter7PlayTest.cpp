// Chapter 7 played by step plans: the roads of the orc and goblin alliance, their banners and drawbridges.
#include <gtest/gtest.h>

#include "ChapterPlay.h"

TEST(Chapter7PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    ChapterPlay::play(
        {{"Chapter 7-1", "chapter_7-1_plan.txt", false}, {"Chapter 7-2", "chapter_7-2_plan.txt", false}},
        "Chapter 6-3", [] {});
}
