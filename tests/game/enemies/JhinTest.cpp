// Jhin: the hover, the patrol between its points and the dash at the hero, its touch, its death.
#include "CastleRegularsFixture.h"

namespace {
constexpr engine::Vec2 kFarLeft{0, 0.71f};
} // namespace

class JhinTest : public CastleRegularsFixture {
  protected:
    float jx() { return object("Jhin").position().x; }
};

TEST_F(JhinTest, HoversThenPatrolsAtFiveWithoutHoveringAtTheEnds) {
    auto& j = jhin();
    const float start = jx();
    holdHero(kFarLeft, 90); // a hero left of the stretch waits for the hover to end
    EXPECT_EQ(j.currentState, game::jhinStates::idle);
    EXPECT_FLOAT_EQ(jx(), start);
    holdHero(kFarLeft, 15);
    EXPECT_EQ(j.currentState, game::jhinStates::fly);
    const float before = jx();
    holdHero(kFarLeft, 10);
    EXPECT_NEAR(jx() - before, 10 * 5 * kDt, 1e-3);
    // On to the right point, turned there, and straight back.
    float furthest = 0;
    for (int i = 0; i < 100; ++i) {
        holdHero(kFarLeft, 1);
        furthest = std::max(furthest, jx());
        ASSERT_EQ(j.currentState, game::jhinStates::fly);
    }
    EXPECT_GT(furthest, j.rightPoint->position().x);
    EXPECT_LT(jx(), furthest - 5);
    EXPECT_FALSE(j.m_FacingRight);
}

TEST_F(JhinTest, DashesAtTheHeroPointToPointHoveringAtEachEnd) {
    auto& j = jhin();
    const engine::Vec2 hero{133, 0.71f};
    holdHero(hero, 1); // between the points and within reach: when the hover is over, it dashes
    holdHero(hero, 105);
    ASSERT_EQ(j.currentState, game::jhinStates::attack);
    const float before = jx();
    holdHero(hero, 5);
    EXPECT_NEAR(jx() - before, 5 * 10 * kDt, 1e-3);
    int frame = 0;
    while (j.currentState == game::jhinStates::attack && frame++ < 100)
        holdHero(hero, 1);
    ASSERT_EQ(j.currentState, game::jhinStates::idle);
    EXPECT_GT(jx(), j.rightPoint->position().x);
    EXPECT_FALSE(j.movingRight);
    const float end = jx();
    holdHero(hero, 95);
    EXPECT_FLOAT_EQ(jx(), end); // hovering two seconds at the end
    holdHero(hero, 10);
    EXPECT_EQ(j.currentState, game::jhinStates::attack);
    EXPECT_LT(jx(), end);
    EXPECT_GE(played(16), 1);
}

// A hero out of reach ends a dash at once; the hero exactly on a point counts as between the points.
TEST_F(JhinTest, ReachAndTheEndsOfTheStretch) {
    auto& j = jhin();
    const float right = j.rightPoint->position().x;
    holdHero({right, 0.71f}, 105);
    EXPECT_EQ(j.currentState, game::jhinStates::attack);
    holdHero({right + 0.5f, 40}, 1); // far above: out of reach
    EXPECT_EQ(j.currentState, game::jhinStates::fly);
}

TEST_F(JhinTest, OnlyADashHurtsAndOncePerTouch) {
    auto& j = jhin();
    const float at = jx();
    const int full = health().currentHealth;
    holdHero({at, 0.71f}, 30); // touching it while it hovers
    EXPECT_EQ(health().currentHealth, full);
    // Now dashing into the hero standing ahead of it.
    holdHero({at + 3, 0.71f}, 90);
    ASSERT_EQ(j.currentState, game::jhinStates::attack);
    holdHero({at + 3, 0.71f}, 40);
    EXPECT_EQ(health().currentHealth, full - 5);
}

TEST_F(JhinTest, DiesAfterFiftyFiveCountsAMobAndGoesOnMovingWhenStruckByTheSwordOfStars) {
    auto& j = jhin();
    holdHero(kFarLeft, 110);
    ASSERT_EQ(j.currentState, game::jhinStates::fly);
    j.TakeDamageSwordofStars(20);
    EXPECT_FLOAT_EQ(j.currentHealthJhin, 35);
    EXPECT_GT(shakeTimer(), 0);
    const float before = jx();
    holdHero(kFarLeft, 5);
    EXPECT_NE(jx(), before);
    j.TakeDamage(35);
    EXPECT_TRUE(j.JhinDead);
    EXPECT_EQ(level().Mobs, 2);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    const float dead = jx();
    holdHero(kFarLeft, 5);
    EXPECT_FLOAT_EQ(jx(), dead);
    j.TakeDamage(10); // ignored
    EXPECT_EQ(level().Mobs, 2);
    seconds(3.5);
    EXPECT_EQ(world().findPath("Jhin"), nullptr);
}
