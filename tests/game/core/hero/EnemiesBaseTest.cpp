/*
 * Checks the base enemy's health, immunity, knock-back and removal by calling its damage methods
 * directly, with no hero attack involved. Each test starts from a freshly loaded playground that
 * has run one frame.
 */
#include "HeroFixture.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

class EnemiesBaseTest : public HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        load();
        frames(1);
    }
    DummyEnemy& dummy() { return enemy("Enemy A"); }
};

TEST_F(EnemiesBaseTest, StartsAtFullHealth) {
    EXPECT_EQ(dummy().currentHealthBase, 30);
}

TEST_F(EnemiesBaseTest, AHitForExactlyTheHealthLeftKillsOnce) {
    dummy().currentHealthBase = 3;
    dummy().TakeDamage(3);
    EXPECT_EQ(dummy().currentHealthBase, 0);
    EXPECT_EQ(dummy().deaths, 1);
    dummy().TakeDamage(3);
    dummy().TakeDamageSwordofStars(6);
    EXPECT_EQ(dummy().currentHealthBase, 0) << "hits during the removal delay are ignored";
    EXPECT_EQ(dummy().deaths, 1);
}

TEST_F(EnemiesBaseTest, ASurvivingHitMakesItImmuneForItsLength) {
    dummy().TakeDamage(5);
    EXPECT_EQ(dummy().currentHealthBase, 25);
    EXPECT_FLOAT_EQ(dummy().invincibleCounterBase, 1);
    // This hit lands while the immunity counter is still 1, so health stays at 25 instead of
    // falling to 20.
    dummy().TakeDamage(5);
    EXPECT_EQ(dummy().currentHealthBase, 25);
}

TEST_F(EnemiesBaseTest, TheBaseKnockBackStopsTheEnemyDead) {
    dummy().theRBBase->setVelocity({3, 1});
    dummy().TakeDamage(1);
    EXPECT_EQ(dummy().theRBBase->velocity(), (engine::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(dummy().knockBackCounterBase, 1);
}

TEST_F(EnemiesBaseTest, TheSwordOfStarsHitIsLogged) {
    dummy().TakeDamageSwordofStars(6);
    EXPECT_EQ(dummy().currentHealthBase, 24);
    const auto& lines = engine::Log::lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Hit"), lines.end());
}

TEST_F(EnemiesBaseTest, RemovedThreePointFourScaledSecondsAfterDeath) {
    struct Case {
        float timeScale;
        double realBefore, realAfter;
    };
    // The delay follows scaled time: at a quarter of the speed, 3.4 seconds take 3.4 / 0.25 = 13.6
    // real ones, inside the 13.55 to 13.65 bracket.
    for (const Case c : {Case{1, 3.38, 3.42}, Case{0.25f, 13.55, 13.65}}) {
        SCOPED_TRACE(c.timeScale);
        load();
        frames(1);
        engine::Time::setTimeScale(c.timeScale);
        // A handle, not a reference, because alive() is asked after the enemy has been removed.
        auto target = dummy().self<DummyEnemy>();
        target->TakeDamage(100);
        seconds(c.realBefore);
        EXPECT_TRUE(target.alive());
        seconds(c.realAfter - c.realBefore);
        EXPECT_FALSE(target.alive());
    }
}

} // namespace
