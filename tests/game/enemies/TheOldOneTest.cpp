// The Old One: its story panel, one full cycle of its states with the bats it calls, its touch and its death.
#include "VampireFixture.h"

using State = game::theOldOneStates;

class TheOldOneTest : public VampireFixture {
  protected:
    void SetUp() override {
        VampireFixture::SetUp();
        load("old_one");
    }
    game::TheOldOneController& boss() { return *game::TheOldOneController::instanceTheOldOne; }
    float bossX() { return boss().theOldOne->position().x; }
    // The hero walks into the activation zone, then waits far from the crypt.
    void wake() {
        placeHero({2, 0.71f});
        frames(2);
        ASSERT_TRUE(game::TheOldOneController::instanceTheOldOne.alive());
        placeHero({-40, 0.71f});
        frames(2);
    }
    bool until(State s, double limit) {
        for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
            if (boss().currentState == s) return true;
            frames(1);
        }
        return boss().currentState == s;
    }
    int livingSpawnedBats() {
        int n = 0;
        for (auto& b : world().findObjectsOfType<game::VampireBatSpawnController>())
            n += !b->dead;
        return n;
    }
};

TEST_F(TheOldOneTest, OneCycleAndOnlyItsOwnBatsLetItFlyBack) {
    wake();
    boss().waitForStoryPanel();
    seconds(20.1);
    auto& b = boss();
    const float left = object("Arena/Left Point").position().x;
    const float right = object("Arena/Right Point").position().x;

    // Past the left point: it turns and casts for 7 s, then walks right.
    ASSERT_TRUE(until(State::rangedattack, 30));
    EXPECT_LT(bossX(), left);
    EXPECT_GT(bossX(), left - b.moveSpeed * kDt - 1e-3f);
    EXPECT_TRUE(b.m_FacingRight);
    seconds(6.9);
    EXPECT_EQ(b.currentState, State::rangedattack);
    EXPECT_GE(countNamed("Darkball"), 1);
    ASSERT_TRUE(until(State::meleeattack, 0.2));

    // Past the right point: it casts again, then flies to the fly point and calls two bats.
    ASSERT_TRUE(until(State::rangedattack1, 30));
    EXPECT_GT(bossX(), right);
    ASSERT_TRUE(until(State::flyingattack, 7.2));
    for (int i = 0; i < 600 && livingSpawnedBats() < 2; ++i)
        frames(1);
    ASSERT_EQ(livingSpawnedBats(), 2);
    EXPECT_EQ(b.spawnNumber, 2);
    const engine::Vec2 fly = object("Arena/Fly Point").position();
    EXPECT_LT((b.theOldOne->position() - fly).length(), 0.5f);

    // A regular bat's death is the level's, not the boss's: it keeps hovering.
    const float mobs = level().Mobs;
    seconds(1);
    EXPECT_EQ(b.currentState, State::flyingattack);
    for (auto& bat : world().findObjectsOfType<game::VampireBatSpawnController>()) {
        bat->TakeDamage(10);
        EXPECT_FLOAT_EQ(level().Mobs, mobs);
    }
    EXPECT_EQ(b.spawnNumber, 0);
    // Back to the right point, then a turn and the walk left.
    ASSERT_TRUE(until(State::meleeattack, 10));
    EXPECT_FALSE(b.m_FacingRight);
    EXPECT_LT((b.theOldOne->position() - object("Arena/Right Point").position()).length(), 0.5f);
}

TEST_F(TheOldOneTest, TouchHurtsOnEntryAndTheDeathOpensTheDoorAndStopsOnlyTheBossTrack) {
    wake();
    health().invincibleLength = 0;
    const int before = health().currentHealth;
    const int sounds = played(2);
    placeHero(boss().theOldOne->position() + engine::Vec2{0, -1});
    frames(2);
    EXPECT_EQ(health().currentHealth, before - 2);
    EXPECT_GT(played(2), sounds);
    frames(10); // staying in contact does nothing more
    EXPECT_EQ(health().currentHealth, before - 2);
    placeHero({-40, 0.71f});
    frames(2);

    auto& b = boss();
    b.TakeDamageSwordofStars(10);
    EXPECT_FLOAT_EQ(b.currentHealthTheOldOne, 240);
    EXPECT_FLOAT_EQ(shakeTimer(), 0.2f);
    // Another objective still open, and the level's own track going with the boss's.
    level().Enemies = 2;
    for (int track : {17, 18})
        game::AudioManager::instanceAudioManager->soundEffects.at(track)->play();
    b.TakeDamage(240);
    EXPECT_TRUE(b.theOldOneDead);
    EXPECT_TRUE(b.hasSwitched);
    EXPECT_FALSE(object("Arena/Closed Door").activeSelf()) << "the door opens whatever the count";
    EXPECT_TRUE(object("Arena/Open Door").activeSelf());
    EXPECT_FLOAT_EQ(level().Enemies, 1);
    EXPECT_FALSE(playing(17));
    EXPECT_TRUE(playing(18));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    b.TakeDamage(10); // ignored
    EXPECT_FLOAT_EQ(b.currentHealthTheOldOne, 0);
}
