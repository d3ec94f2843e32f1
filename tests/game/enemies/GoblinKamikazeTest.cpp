// The kamikaze goblins: their run, their blast and how each end is counted; the poison arrow's cloud.
#include "OrcsFixture.h"

#include <cmath>

TEST_F(OrcsFixture, AKamikazeRunsAtEightBeyondATurnPointAndSevenBetween) {
    loadOrcs();
    auto& g = kamikaze();
    const float left = g.leftPoint->position().x, right = g.rightPoint->position().x;
    bool sawBeyond = false, sawBetween = false;
    for (int i = 0; i < 300; ++i) {
        frames(1);
        const float x = g.x(), vx = std::abs(g.theRB->velocity().x);
        if (x >= right || x <= left) {
            sawBeyond = true;
            EXPECT_FLOAT_EQ(vx, 8) << "at " << x;
        } else {
            sawBetween = true;
            EXPECT_FLOAT_EQ(vx, 7) << "at " << x;
        }
    }
    EXPECT_TRUE(sawBeyond);
    EXPECT_TRUE(sawBetween);
    EXPECT_GT(g.x(), left - 1.5f) << "it turns back at its points";
    EXPECT_LT(g.x(), right + 1.5f);
}

// It reaches a hero standing still, lights up and is gone: the level counts it as a kill, and the blast
// hurts only a hero open to harm.
TEST_F(OrcsFixture, AKamikazeThatReachesTheHeroBlowsUpAndCountsAsKilled) {
    struct Case {
        const char* name;
        float invincible, skill;
        bool dead;
        int damage;
    } cases[] = {
        {"open", 0, 0, false, 15},
        {"after a hit", 5, 0, false, 0},
        {"in the skill", 0, 5, false, 0},
        {"dead", 0, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        loadOrcs();
        placeHero({kamikaze().x() - 4, 0.71f});
        hero().stopInput = true;
        frames(1);
        auto& h = health();
        h.invincibleCounter = c.invincible;
        h.ultimateCounter = c.skill;
        h.deathCheck = c.dead;
        const int before = h.currentHealth;
        const float mobs = level().Mobs;
        const int blasts = played(41);
        int bombs = 0;
        for (int i = 0; i < 150 && game::GoblinKamikazeController::instanceGoblinKamikaze.alive(); ++i) {
            frames(1);
            bombs = std::max(bombs, countNamed("Kamikaze Bomb"));
        }
        EXPECT_FALSE(game::GoblinKamikazeController::instanceGoblinKamikaze.alive()) << "removed at once";
        EXPECT_EQ(countNamed("Goblin Kamikaze"), 0);
        EXPECT_EQ(bombs, 1);
        frames(2); // the blast meets the hero and sounds on its first frames
        EXPECT_EQ(played(41), blasts + 1);
        EXPECT_EQ(h.currentHealth, before - c.damage);
        EXPECT_EQ(level().enemiesKilledInLevel, 1);
        EXPECT_FLOAT_EQ(level().mobsPlayerKilled, 1);
        EXPECT_FLOAT_EQ(level().Mobs, mobs - 1);
        seconds(1);
        EXPECT_EQ(countNamed("Kamikaze Bomb"), 0) << "its clip removes the blast";
    }
}

TEST_F(OrcsFixture, AKamikazeKilledByTheHeroIsCountedOnceAndLeavesNoBomb) {
    loadOrcs();
    auto& g = kamikaze();
    const int voice = played(25);
    g.TakeDamage(10);
    EXPECT_TRUE(g.dead);
    EXPECT_EQ(played(25), voice + 1);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    seconds(3.3);
    EXPECT_EQ(countNamed("Goblin Kamikaze"), 1);
    seconds(0.2);
    EXPECT_EQ(countNamed("Goblin Kamikaze"), 0);
    EXPECT_EQ(countNamed("Kamikaze Bomb"), 0);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    EXPECT_FLOAT_EQ(level().Mobs, 3);
}

// A blast event that comes after the killing blow still leaves the bomb and removes the goblin at once, but
// the kill is not counted again.
TEST_F(OrcsFixture, ALateBlastAfterTheKillingBlowCountsNothingTwice) {
    loadOrcs();
    auto& g = kamikaze();
    g.TakeDamage(10);
    g.goblinKamikazeAttackFUNC();
    frames(1);
    EXPECT_EQ(countNamed("Goblin Kamikaze"), 0);
    EXPECT_EQ(countNamed("Kamikaze Bomb"), 1);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    EXPECT_FLOAT_EQ(level().mobsPlayerKilled, 1);
}

// Killed or blown up, a goblin The Filth called lowers the boss's count and leaves the level's alone.
TEST_F(OrcsFixture, ASpawnedKamikazeCountsForTheFilthEitherWay) {
    loadOrcs();
    filth().spawnNumber = 2;
    spawned().TakeDamage(10);
    EXPECT_EQ(filth().spawnNumber, 1);
    spawn("goblin_kamikaze_spawn", {90, 0});
    frames(1);
    auto& second = spawned();
    second.goblinKamikazeAttackFUNC();
    EXPECT_TRUE(second.dead) << "so the spikes never set it off twice";
    frames(1);
    EXPECT_EQ(filth().spawnNumber, 0);
    EXPECT_EQ(countNamed("Kamikaze Bomb"), 1);
    EXPECT_EQ(level().enemiesKilledInLevel, 0);
    EXPECT_FLOAT_EQ(level().Mobs, 4);
    EXPECT_FLOAT_EQ(second.enemy_Watch_Threshold, 20);
}

// The arrow bursts on the hero whatever the hero's state; the cloud it leaves poisons through the hero's own
// guards.
TEST_F(OrcsFixture, APoisonArrowLeavesACloudOnTheHeroEvenInTheSkill) {
    for (float skill : {0.0f, 5.0f}) {
        SCOPED_TRACE(skill);
        restart();
        loadOrcs();
        placeHero({0, 0.71f});
        hero().stopInput = true;
        health().ultimateCounter = skill;
        const int before = health().currentHealth;
        spawn("poison_arrow", {3, 1}, 90); // up axis toward -x
        seconds(0.5);
        EXPECT_EQ(countNamed("Poison Arrow"), 0);
        EXPECT_EQ(countNamed("Poison Cloud"), 1);
        EXPECT_EQ(health().currentHealth, skill > 0 ? before : before - 2);
    }
}

TEST_F(OrcsFixture, APoisonArrowThatMeetsNothingVanishesAfterSixSecondsWithoutACloud) {
    loadOrcs();
    spawn("poison_arrow", {-10, 5}, 0); // straight up
    seconds(5.9);
    EXPECT_EQ(countNamed("Poison Arrow"), 1);
    seconds(0.2);
    EXPECT_EQ(countNamed("Poison Arrow"), 0);
    EXPECT_EQ(countNamed("Poison Cloud"), 0);
}

// The laugh carries 15.
TEST_F(OrcsFixture, AKamikazeLaughsOnlyNearTheHero) {
    for (float away : {12.0f, 17.0f}) {
        SCOPED_TRACE(away);
        restart();
        loadOrcs();
        placeHero({kamikaze().enemy->position().x - away, 0.71f});
        hero().stopInput = true;
        const int laughs = played(25);
        seconds(0.8);
        EXPECT_EQ(played(25) > laughs, away < 15);
    }
}
