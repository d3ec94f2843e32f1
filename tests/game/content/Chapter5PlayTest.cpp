// Chapter 5 played by step plans: the blood moors, the gathering dark, and The Old One's crypt through its
// fight.
#include <gtest/gtest.h>

#include <string>

#include "ChapterPlay.h"
#include "app/common/GameHost.h"
#include "engine/core/World.h"
#include "game/core/level/BossActivation.h"
#include "game/enemies/vampires/TheOldOneController.h"

using game::TheOldOneController;

TEST(Chapter5PlayTest, PlansPlayEachLevelToItsExitAndTheMapOpensTheNext) {
    ChapterPlay::play({{"Chapter 5-1", "chapter_5-1_plan.txt", false},
                       {"Chapter 5-2", "chapter_5-2_plan.txt", false},
                       {"Chapter 5-3", "chapter_5-3_plan.txt", true}},
                      "Chapter 4-3", [] {
                          const auto& boss = TheOldOneController::instanceTheOldOne;
                          ASSERT_TRUE(boss.alive());
                          EXPECT_TRUE(boss->theOldOneDead);
                          EXPECT_TRUE(boss->hasSwitched);
                          EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
                      });
}

// In the level itself, so the arrival zone answers to the scene's name: the hero wakes The Old One on the
// way, reaches the crypt, and the fight begins 20 s later with a walk to the left.
TEST(Chapter5PlayTest, TheOldOnesFightBeginsTwentySecondsAfterTheArrivalZone) {
    engine::PublishedInstances::resetAll();
    app::HostOptions options;
    options.memoryStore = true;
    app::GameHost host(options);
    std::string err;
    ASSERT_TRUE(host.start(err)) << err;
    ASSERT_TRUE(host.loadScene("Chapter 5-3", err)) << err;
    constexpr double kDt = 0.02;
    host.runFrames(2, kDt);
    engine::World& world = host.world();
    engine::Object* hero = world.findPath("Hero");
    ASSERT_NE(hero, nullptr);
    const auto moveHeroTo = [&](const char* zone) {
        engine::Object* z = world.findPath(zone);
        ASSERT_NE(z, nullptr) << zone;
        hero->setPosition({z->position().x, -2.29f});
        host.runFrames(1, kDt);
    };

    moveHeroTo("Arena/Boss Activation");
    const auto& boss = TheOldOneController::instanceTheOldOne;
    ASSERT_TRUE(boss.alive()) << "the activation zone comes first on the way and wakes the boss";
    moveHeroTo("Arena/Boss Arrival");
    ASSERT_TRUE(world.findPath("Arena/Story/Canvas/Story Panel")->activeSelf());

    int frames = 0;
    while (boss->currentState == game::theOldOneStates::idle && frames < 2000) {
        host.runFrames(1, kDt);
        ++frames;
    }
    EXPECT_NEAR(frames * kDt, 20.0, kDt + 1e-9);
    EXPECT_EQ(boss->currentState, game::theOldOneStates::meleeattack);
    EXPECT_FALSE(world.findPath("Arena/Story/Canvas/Story Panel")->activeSelf());
    EXPECT_EQ(world.findPath("Arena/Arena Wall"), nullptr);
    const float x = boss->theOldOne->position().x;
    host.runFrames(10, kDt);
    EXPECT_LT(boss->theOldOne->position().x, x);
}
