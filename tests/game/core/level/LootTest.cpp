/*
 * Checks the things that give loot or count towards the objective: chests, crates, eggs, soul orbs
 * and hearts. Each must pay out or count once, however often it is struck. Random spills are
 * predicted by seeding the shared generator, replaying the draws, and seeding it again before the
 * real call. Breaking and removal are timed, so the tests step to just before and just after each
 * moment.
 */
#include "LevelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/CollectCrate.h"
#include "game/core/level/DestroyableObjects.h"
#include "game/core/level/LevelManager.h"
#include "game/core/level/PickUp.h"

using engine::Random;
using game::LevelManager;

namespace {

class LootTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        loadAs("loot.json", "Chapter 2-2");
        frames(2);
    }
    LevelManager& level() { return *LevelManager::instance; }
    // The draws a spill of a container makes: the count, then one sideways share per orb.
    static int replaySpill(int lo, int end) {
        const int n = Random::range(lo, end);
        for (int i = 0; i < n; ++i)
            Random::range(-0.5f, 0.5f);
        return n;
    }
    engine::Object& hero() { return object("Hero"); }
};

TEST_F(LootTest, AChestSpillsItsDrawnOrbsOnceAndCountsOnce) {
    for (uint64_t seed : {1u, 2u, 3u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        // A fresh scene for each seed, since an opened chest can't spill again and its counters
        // would carry over.
        loadAs("loot.json", "Chapter 2-2");
        frames(1);
        Random::seed(seed);
        const int souls = replaySpill(5, 10);
        // Must follow the souls, as the chest draws from the same sequence in that order. Its
        // range of 0 to 2 gives no heart or one.
        const int hearts = replaySpill(0, 2);
        ASSERT_GE(souls, 5);
        ASSERT_LE(souls, 9);
        ASSERT_LE(hearts, 1);

        auto& chest = component<game::PickUp>("Chest");
        Random::seed(seed);
        chest.CollectChest();
        EXPECT_EQ(static_cast<int>(chest.soulPointsIns.size()), souls);
        EXPECT_EQ(static_cast<int>(chest.healthPointsIns.size()), hearts);
        EXPECT_EQ(level().chestsCollected, 1);
        EXPECT_FLOAT_EQ(level().Chests, 0);
        EXPECT_TRUE(component<engine::Animator>("Chest").getBool("chestOpen"));

        chest.CollectChest(); // an opened chest struck again
        EXPECT_EQ(static_cast<int>(chest.soulPointsIns.size()), souls);
        EXPECT_EQ(level().chestsCollected, 1);
        // A second count would take the number of chests left down to -1.
        EXPECT_FLOAT_EQ(level().Chests, 0);
        frames(1);
        for (const auto& orb : chest.soulPointsIns)
            EXPECT_TRUE(orb.alive());
    }
}

TEST_F(LootTest, ALootCrateSpillsOneBatchEvenWhenStruckTwiceWhileBreaking) {
    auto crate = object("Loot Crate").getComponent<game::CollectCrate>();
    Random::seed(9);
    const int souls = replaySpill(1, 5);
    Random::seed(9);
    crate->CollectCrateFunction();
    EXPECT_EQ(sound(20).playCount(), 1);
    // The second blow lands at 0.1 s, while the crate is breaking. If it restarted the break, the
    // spill would come about 0.1 s later and the check at 0.35 s would fail.
    seconds(0.1);
    crate->CollectCrateFunction();
    seconds(0.15); // 0.25 s: still breaking
    EXPECT_FALSE(crate->isCollected);
    EXPECT_TRUE(crate->soulPointsIns.empty());
    seconds(0.1); // 0.35 s
    EXPECT_TRUE(crate->isCollected);
    EXPECT_EQ(static_cast<int>(crate->soulPointsIns.size()), souls);
    EXPECT_TRUE(crate->healthPointsIns.empty());
    EXPECT_EQ(sound(20).playCount(), 1);
    EXPECT_EQ(sound(11).playCount(), 1);
    seconds(0.7); // 1.05 s
    EXPECT_TRUE(crate.alive());
    seconds(0.1); // 1.15 s
    EXPECT_FALSE(crate.alive());
}

TEST_F(LootTest, ALootCrateStruckAfterItsSpillOnlyGoesLater) {
    auto crate = object("Loot Crate").getComponent<game::CollectCrate>();
    crate->CollectCrateFunction();
    seconds(0.5);
    const size_t spilled = crate->soulPointsIns.size();
    // The draw runs from 1 up to but not including 5, so without a fixed seed the number of orbs
    // is between 1 and 4.
    ASSERT_GE(spilled, 1u);
    ASSERT_LE(spilled, 4u);
    crate->CollectCrateFunction();
    frames(1);
    EXPECT_TRUE(crate.alive());
    EXPECT_EQ(crate->soulPointsIns.size(), spilled);
    EXPECT_EQ(sound(11).playCount(), 1);
}

TEST_F(LootTest, ABreakableCrateBreaksAndGoesWithoutTouchingACounter) {
    auto crate = object("Breakable Crate").getComponent<game::DestroyableObjects>();
    crate->destroyObject();
    EXPECT_EQ(sound(20).playCount(), 1);
    seconds(0.5);
    crate->destroyObject(); // a blow while it breaks neither starts the break again nor delays the removal
    EXPECT_EQ(sound(20).playCount(), 1);
    // The removal falls between 1.45 and 1.55 s after the first blow. Had the blow at 0.5 s
    // started the delay again, the crate would still be there at the last check.
    seconds(0.95); // 1.45 s
    EXPECT_TRUE(crate.alive());
    seconds(0.1);
    EXPECT_FALSE(crate.alive());
    // The scene's three eggs are its objective enemies, and a plain crate must not change their
    // number.
    EXPECT_FLOAT_EQ(level().Enemies, 3);
}

TEST_F(LootTest, EachEggCountsOnceWhateverTheBlows) {
    float left = 3;
    int opened = 0;
    for (const char* name : {"Dragon Egg", "Ice Drake Egg", "Fire Drake Egg"}) {
        SCOPED_TRACE(name);
        auto egg = object(name).getComponent<game::DestroyableObjects>();
        egg->destroyObject();
        // Both expected values move on once per egg, so left goes 2, 1, 0 and opened goes 1, 2, 3.
        // The extra blows below must change neither the counter nor the sound.
        EXPECT_FLOAT_EQ(level().Enemies, --left);
        EXPECT_EQ(sound(31).playCount(), ++opened);
        egg->destroyObject(); // a second blow in the same swing
        frames(1);
        egg->destroyObject();
        EXPECT_FLOAT_EQ(level().Enemies, left);
        EXPECT_EQ(sound(31).playCount(), opened);
        seconds(0.45);
        // At 0.46 s the second sound of this egg is still to come, so the count is that of the
        // earlier eggs; by 0.56 s it has played.
        EXPECT_EQ(sound(32).playCount(), opened - 1);
        seconds(0.1);
        EXPECT_EQ(sound(32).playCount(), opened);
        seconds(0.4); // 0.96 s
        EXPECT_TRUE(egg.alive());
        seconds(0.1);
        EXPECT_FALSE(egg.alive());
    }
    // The third egg took the enemies to 0; one more frame lets the objective text catch up.
    frames(1);
    EXPECT_EQ(
        component<engine::Text>("Level Managers/Level HUD/Canvas/Objectives Panel/Status/Objective Text")
            .text,
        "Current Status: Completed.");
}

TEST_F(LootTest, ASoulOrbCountsOneAndShowsAtOnce) {
    auto orb = object("Soul Orb").getComponent<game::PickUp>();
    hero().setPosition(object("Soul Orb").position() + engine::Vec2{0, 0.3f});
    // Stops at the frame of the pick-up, so the count on the HUD is checked in that same frame,
    // before the orb goes in the next one. Ten frames are the limit, so a failed pick-up can't
    // loop for ever.
    for (int i = 0; i < 10 && !orb->isCollected; ++i)
        frames(1);
    ASSERT_TRUE(orb->isCollected);
    EXPECT_EQ(level().soulPointsCollected, 1);
    EXPECT_EQ(component<engine::Text>("Level Managers/Level HUD/Canvas/Soul Points/Count").text, "1");
    EXPECT_EQ(sound(8).playCount(), 1);
    frames(1);
    EXPECT_FALSE(orb.alive());
    EXPECT_EQ(level().soulPointsCollected, 1);
}

TEST_F(LootTest, AHeartAtFullHealthWaitsAndLaterHealsUpToTheMaximum) {
    auto& health = *game::PlayerHealthController::instance;
    auto heart = object("Heart Orb").getComponent<game::PickUp>();
    const engine::Vec2 at = object("Heart Orb").position();
    hero().setPosition(at + engine::Vec2{0, 0.3f});
    seconds(0.2);
    EXPECT_TRUE(heart.alive());
    EXPECT_FALSE(heart->isCollected);
    EXPECT_EQ(sound(9).playCount(), 0);

    // The hero leaves and comes back, so that the heart sees a new entry now that health is
    // missing.
    hero().setPosition({0, -2.29f});
    seconds(0.2);
    // Two points short of full: the heal must end exactly at the maximum and not go over it.
    health.currentHealth = health.maxHealth - 2;
    hero().setPosition(object("Heart Orb").position() + engine::Vec2{0, 0.3f});
    seconds(0.2);
    EXPECT_TRUE(heart->isCollected);
    EXPECT_EQ(health.currentHealth, health.maxHealth);
    EXPECT_EQ(sound(9).playCount(), 1);
    EXPECT_FALSE(heart.alive());
}

} // namespace
