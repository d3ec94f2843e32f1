// The castle regulars: the demoness's level dive, her facing and her touch; the castle mage; the falling and
// the homing darkball.
#include "CastleRegularsFixture.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Image.h"
#include "game/enemies/castle/AtraDarkballController.h"
#include "game/enemies/castle/AtraMageDarkballController.h"
#include "game/enemies/castle/TheElkAndTheRavenController.h"

namespace {

constexpr engine::Vec2 kHeroHome{0, 0.71f};
// Where a ball meets the hero's body but not the ground.
constexpr engine::Vec2 kOnHero{0, 0.9f};

struct BallCase {
    const char* name;
    const char* ball;
    float invincible, skill; // post-hit invincibility and Invincible skill left
    int damage;              // 0: no harm; -1: the demoness's
    bool darkens, bursts;
};

} // namespace

class CastleTest : public CastleRegularsFixture {};

// ---- darkballs ----

TEST_F(CastleTest, DarkballsOnTheHeroByState) {
    const BallCase cases[] = {
        {"homing, open", "atra_mage_darkball", 0, 0, 6, true, true},
        {"homing, skill alone", "atra_mage_darkball", 0, 5, 0, false, true},
        {"homing, invincibility alone", "atra_mage_darkball", 1, 0, 0, false, true},
        {"falling, open: the demoness's damage", "atra_darkball", 0, 0, -1, true, true},
        {"falling, skill alone", "atra_darkball", 0, 5, 0, false, true},
        {"falling, invincibility alone: passes through", "atra_darkball", 1, 0, 0, false, false},
    };
    for (const BallCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        health().invincibleCounter = c.invincible;
        health().ultimateCounter = c.skill;
        const int before = health().currentHealth;
        spawn(c.ball, kOnHero);
        frames(2);
        EXPECT_EQ(health().currentHealth, before - (c.damage < 0 ? demoness().attackDamage : c.damage));
        EXPECT_EQ(darkShown(), c.darkens);
        EXPECT_EQ(played(25), c.bursts ? 1 : 0);
    }
}

TEST_F(CastleTest, HomingDarkballFollowsTheHeroForItsLifeThenBurstsWhereItIs) {
    auto& ball = spawn("atra_mage_darkball", {0, 9});
    ball.getComponent<game::AtraMageDarkballController>()->speed = 1; // too slow to reach the hero
    seconds(1);
    holdHero({8, 0.71f}, 50); // the ball turns after the hero
    const engine::Vec2 p = ball.position();
    EXPECT_GT(p.x, 0.5f);
    EXPECT_LT(p.y, 8);
    holdHero({8, 0.71f}, 48);
    EXPECT_EQ(played(25), 0);
    holdHero({8, 0.71f}, 4); // three seconds: it bursts where it is, harmlessly
    EXPECT_EQ(countNamed("Atra Mage Darkball Burst"), 1);
    EXPECT_EQ(played(25), 1);
    EXPECT_FALSE(darkShown());
    frames(2);
    EXPECT_EQ(countNamed("Atra Mage Darkball"), 0);
}

// Once its burst has begun, nothing starts another: not the ground it touches with the hero, not the end of
// its life, not a pause that holds it in place.
TEST_F(CastleTest, HomingDarkballBurstsOnceWhateverTheCause) {
    spawn("atra_mage_darkball", {0, 0.1f}); // on the hero's feet and the ground at once
    frames(2);
    EXPECT_EQ(countNamed("Atra Mage Darkball Burst"), 1);

    restart();
    auto& late = spawn("atra_mage_darkball", {0, 30});
    frames(1);
    late.getComponent<game::AtraMageDarkballController>()->counter = 0.01f;
    frames(1); // its life runs out and its burst begins
    engine::Time::setTimeScale(0);
    frames(20); // paused, the burst never ends and no other begins
    engine::Time::setTimeScale(1);
    EXPECT_EQ(countNamed("Atra Mage Darkball Burst"), 1);
    EXPECT_EQ(played(25), 1);
}

TEST_F(CastleTest, FallingDarkballFallsAtItsSpeedTimesTheFrameTimeAndVanishesUnburst) {
    for (const double dt : {0.02, 0.05}) {
        SCOPED_TRACE(dt);
        restart();
        auto& ball = spawn("atra_darkball", {0, 60});
        auto& c = *ball.getComponent<game::AtraDarkballController>();
        host_->runFrames(2, dt);
        EXPECT_NEAR(c.theRBAtraDarkball->velocity().y, -c.speed * dt, 1e-3);
    }
    restart();
    spawn("atra_darkball", {0, 60});
    seconds(3.1);
    EXPECT_EQ(countNamed("Atra Darkball"), 0);
    EXPECT_EQ(countNamed("Atra Darkball Burst"), 0);
    EXPECT_EQ(played(25), 0);
}

// ---- the demoness ----

TEST_F(CastleTest, DemonessDivesLevelAtHerHeightFacingTheHeroAndHoversWithinAHair) {
    auto& d = demoness();
    const engine::Object& root = object("Demoness");
    const float height = root.position().y;
    holdHero({33.8f, 0.71f}, 1);
    ASSERT_NEAR(d.attackTarget.x, 33.8f, 0.01f);
    EXPECT_FLOAT_EQ(d.attackTarget.y, height);
    // The hero steps back behind her: she flies on to the spot, turned toward the hero.
    bool facedHeroBehind = false;
    for (int i = 0; i < 200 && d.attackCounter <= 0; ++i) {
        holdHero({31, 0.71f}, 1);
        EXPECT_FLOAT_EQ(root.position().y, height);
        if (root.position().x > 31.1f && d.attackCounter <= 0) facedHeroBehind = !d.m_FacingRight;
    }
    ASSERT_GT(d.attackCounter, 0);
    EXPECT_TRUE(facedHeroBehind);
    EXPECT_NEAR(root.position().x, 33.8f, 0.05f);
}

TEST_F(CastleTest, DemonessHurtsOnTheFirstTouchOnly) {
    auto& d = demoness();
    d.waitingAfterAttack = 10; // she hovers where she meets the hero
    d.darkball = {};           // and drops nothing on it
    const engine::Vec2 at = object("Demoness").position();
    const int before = health().currentHealth;
    holdHero({at.x, 0.71f}, 40);
    EXPECT_EQ(health().currentHealth, before - d.attackDamage);
    EXPECT_EQ(played(46), 1);
}

TEST_F(CastleTest, DemonessTurnsAtHerTurnPointsAndWithOnePointSkipsThem) {
    auto& d = demoness();
    int leftward = 0, rightward = 0;
    for (int i = 0; i < 400; ++i) {
        holdHero(kHeroHome, 1);
        if (d.currentPoint == 0 && !d.movingRight && !d.m_FacingRight) ++leftward;
        if (d.currentPoint == 1 && d.movingRight && d.m_FacingRight) ++rightward;
    }
    EXPECT_GT(leftward, 50);
    EXPECT_GT(rightward, 50);

    restart();
    demoness().points.resize(1);
    demoness().currentPoint = 0;
    holdHero(kHeroHome, 200);
    EXPECT_NEAR(object("Demoness").position().x, demoness().points[0]->position().x, 0.05f);
}

TEST_F(CastleTest, DemonessDiesCountingAMobAndIsRemoved) {
    auto& d = demoness();
    d.TakeDamage(50);
    EXPECT_TRUE(d.dead);
    EXPECT_EQ(played(26), 1);
    EXPECT_EQ(level().Mobs, 2);
    seconds(3.5);
    EXPECT_EQ(world().findPath("Demoness"), nullptr);
}

// ---- the mage ----

TEST_F(CastleTest, MageChasesAtFirstThenOnceTurnedShootsAtAnyHeroInSight) {
    auto& m = mage();
    m.checkPlayerMovement = true;
    m.moveCount = 5;
    EXPECT_EQ(m.currentHealth, 70);
    EXPECT_FLOAT_EQ(m.enemy_Attack_Threshold, 12);
    const float x = m.gameObject().position().x;
    placeHero({x + 14, 0.71f});
    m.enemyAI();
    EXPECT_TRUE(m.checkPlayer);
    EXPECT_FLOAT_EQ(m.moveSpeed, 4);
    placeHero({x - 14, 0.71f}); // behind it: it turns, and its attack distance becomes 17
    m.enemyAI();
    EXPECT_FALSE(m.m_FacingRight);
    EXPECT_FLOAT_EQ(m.enemy_Attack_Threshold, 17);
    holdHero({x - 14, 0.71f}, 150);
    EXPECT_GE(countNamed("Atra Mage Darkball"), 1);
    EXPECT_GE(played(23), 1);
}

TEST_F(CastleTest, MageDeathPlaysItsSoundAndCountsAMob) {
    mage().TakeDamage(70);
    EXPECT_TRUE(mage().dead);
    EXPECT_EQ(played(24), 1);
    EXPECT_EQ(level().Mobs, 2);
}

// ---- the closing cut scene's faders ----

// A fader with fewer pictures than flags skips the ones it lacks: none, or one of two.
TEST_F(CastleTest, ACutSceneFaderSkipsThePicturesItLacks) {
    for (size_t pictures : {0u, 1u}) {
        SCOPED_TRACE(pictures);
        auto fader = world().createObject("Fader")->addComponent<game::TheElkAndTheRavenController>();
        auto picture = world().createObject("Picture")->addComponent<engine::Image>();
        picture->color.a = 0;
        if (pictures) fader->imagesToActivate = {picture};
        fader->image0TheElkTheRavenAppear = fader->image1TheElkTheRavenAppear = true;
        seconds(1);
        EXPECT_FLOAT_EQ(picture->color.a, pictures ? 1 : 0);
        world().destroy(fader->gameObject());
        world().destroy(picture->gameObject());
        frames(1);
    }
}
