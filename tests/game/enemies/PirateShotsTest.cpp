// What the pirates fire: the gunslinger's bullet on meeting the hero in each state, the ground and its life;
// the cannon's aim, its ball class by facing, and the ball on the hero.
#include "PirateFixture.h"

namespace {

struct HeroState {
    float invincible = 0, skill = 0; // post-hit invincibility and Invincible skill left
    bool dead = false;
};

} // namespace

class PirateShotsTest : public PirateFixture {
  protected:
    void SetUp() override {
        PirateFixture::SetUp();
        load("pirates");
        // A hit then grants no invincibility of its own, so a second hit by the same shot would
        // show in the health.
        health().invincibleLength = 0;
        placeHero({0, 0.71f});
    }
    // A gunslinger far out of reach, publishing its damage.
    void gunslinger(int damage) {
        auto& g = placeAs<game::PirateGunslingerController>("pirate_gunslinger", {55, 1});
        g.attackDamagePirateGunslinger = damage;
    }
    // A bullet from the left, flying right at the hero.
    void fireAtHero() { place("gunslinger_bullet", {-1.5f, 0.9f}).setRotation(-90); }
    // Holds the hero in place and in the given state by writing both again before each frame; a
    // counter set just once could run down before the shot arrives.
    void hold(const HeroState& s, double secs) {
        for (int i = 0; i < static_cast<int>(secs / kDt); ++i) {
            placeHero({0, 0.71f});
            health().invincibleCounter = s.invincible;
            health().ultimateCounter = s.skill;
            health().deathCheck = s.dead;
            frames(1);
        }
    }
    int bursts(const char* name) { return countNamed(name); }
};

TEST_F(PirateShotsTest, TheBulletMeetingTheHero) {
    struct Case {
        const char* what;
        HeroState hero;
        bool hurts, bursts, remains;
    };
    // Either protection alone lets the bullet through. It takes both together to make it burst
    // without damage, and a dead hero removes it with no burst at all.
    const Case cases[] = {
        {"open", {}, true, true, false},
        {"post-hit invincibility alone: it passes", {.invincible = 5}, false, false, true},
        {"Invincible with invincibility running", {.invincible = 5, .skill = 5}, false, true, false},
        {"Invincible alone: it passes", {.skill = 5}, false, false, true},
        {"dead: it vanishes", {.dead = true}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The restart discards what SetUp prepared, so the scene and the zero invincibility length
        // are set up again for each case.
        restart();
        load("pirates");
        health().invincibleLength = 0;
        gunslinger(3);
        const int full = health().currentHealth;
        fireAtHero();
        hold(c.hero, 0.22);
        EXPECT_EQ(health().currentHealth, c.hurts ? full - 3 : full);
        EXPECT_EQ(bursts("Bullet Burst") > 0, c.bursts);
        EXPECT_EQ(countNamed("Gunslinger Bullet") > 0, c.remains);
    }
}

// The bullet is placed by hand and knows no shooter. With gunslingers of damage 1 and then 4 it
// takes 4, so the damage is shared by all bullets and the later gunslinger replaces the earlier
// one's.
TEST_F(PirateShotsTest, EveryBulletHurtsWithTheLastGunslingerMade) {
    gunslinger(1);
    gunslinger(4);
    const int full = health().currentHealth;
    fireAtHero();
    hold({}, 0.22);
    EXPECT_EQ(health().currentHealth, full - 4);
}

// This holds only if no gunslinger from an earlier test or from the loaded scene has left its
// damage behind.
TEST_F(PirateShotsTest, ABulletWithNoGunslingerEverMadeBurstsWithoutHurting) {
    const int full = health().currentHealth;
    fireAtHero();
    hold({}, 0.22);
    EXPECT_EQ(health().currentHealth, full);
    EXPECT_EQ(bursts("Bullet Burst"), 1);
}

TEST_F(PirateShotsTest, TheBulletBurstsOnTheGroundAndOtherwiseVanishesAfterFiveSeconds) {
    // Turned by 180 degrees the first bullet flies down into the ground, while the second meets
    // nothing and can end only by its age.
    place("gunslinger_bullet", {10, 0.5f}).setRotation(180);
    place("gunslinger_bullet", {20, 3}); // straight up
    seconds(0.3);
    EXPECT_EQ(bursts("Bullet Burst"), 1);
    EXPECT_EQ(countNamed("Gunslinger Bullet"), 1);
    // Together with the 0.3 s above this makes 5.1 s, just past the bullet's life.
    seconds(4.8);
    EXPECT_EQ(countNamed("Gunslinger Bullet"), 0);
}

TEST_F(PirateShotsTest, TheCannonAimsWithinFiftyAndFiresWithinFortyOnEitherSide) {
    auto& cannon = placeAs<game::PirateCannonController>("pirate_cannon_right", {0, 0.45f}, "");
    frames(1);
    struct Case {
        float heroX;
        bool firing;
    };
    // The firing limit is exclusive: 39.9 fires and 40 does not. The hero at -30 is behind the
    // cannon, which fires all the same and keeps facing right.
    const Case cases[] = {{39.9f, true}, {40, false}, {45, false}, {50, false}, {-30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heroX);
        // Cleared by hand so that a flag left from the previous case cannot pass for a new
        // decision to fire.
        cannon.checkPirateCannonAttack = false;
        // Putting the hero at the cannon's own height makes the distance purely horizontal, so the
        // limits are met exactly.
        placeHero({c.heroX, cannon.gameObject().position().y});
        frames(1);
        EXPECT_EQ(cannon.checkPirateCannonAttack, c.firing);
        EXPECT_TRUE(cannon.m_FacingRight);
    }
}

TEST_F(PirateShotsTest, TheBallOfTheCannonsFacingGetsTheLaunch) {
    struct Case {
        const char* cannon;
        const char* ball; // the template the scene gave the cannon
        float vx;         // 0: no ball launched
    };
    // In the last row the ball's class does not match the cannon's facing: the ball still appears,
    // with its muzzle flash, but stays without speed.
    const Case cases[] = {{"pirate_cannon_right", "cannon_ball_right", 11},
                          {"pirate_cannon_left", "cannon_ball_left", -11},
                          {"pirate_cannon_left", "cannon_ball_right", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cannon) + " with " + c.ball);
        restart();
        load("pirates");
        placeHero({-30, 0.71f});
        auto& cannon = placeAs<game::PirateCannonController>(c.cannon, {0, 0.45f}, "");
        std::string err;
        cannon.cannonBullet = host_->content().prefab(c.ball, err);
        frames(1);
        cannon.ShootPirateCannonBullet();
        engine::Object* ball = world().findPath("Cannon Ball");
        ASSERT_NE(ball, nullptr);
        EXPECT_FLOAT_EQ(ball->getComponent<engine::RigidBody2D>()->velocity().x, c.vx);
        EXPECT_EQ(countNamed("Muzzle Flash"), 1);
    }
}

TEST_F(PirateShotsTest, ABallOnTheHeroBurstsAndHurtsOnlyAnOpenHero) {
    for (const float invincible : {0.0f, 5.0f}) {
        SCOPED_TRACE(invincible);
        restart();
        load("pirates");
        health().invincibleLength = 0;
        // The cannon is here to supply the ball's damage. At 50 from the hero it is outside its
        // firing distance, so it adds no ball of its own.
        auto& cannon = placeAs<game::PirateCannonController>("pirate_cannon_right", {50, 0.45f}, "");
        cannon.attackDamagePirateCannon = 3;
        const int full = health().currentHealth;
        auto& ball = place("cannon_ball_right", {-1.2f, 0.9f});
        // A ball placed by hand has had no launch, so its speed is set here. At 8 a second it can
        // cover 2.4 in the 0.3 s held, twice the 1.2 to the hero.
        ball.getComponent<engine::RigidBody2D>()->setVelocity({8, 0});
        hold({.invincible = invincible}, 0.3);
        // Burst sound and removal are expected in both rounds: unlike the gunslinger's bullet, the
        // ball does not pass a hero who has invincibility alone.
        EXPECT_EQ(played(41), 1);
        EXPECT_EQ(health().currentHealth, invincible > 0 ? full : full - 3);
        EXPECT_EQ(countNamed("Cannon Ball"), 0);
    }
}

TEST_F(PirateShotsTest, AHitCannonIsPushedAwayFromItsFacingShakesAndDiesForGood) {
    auto& cannon = placeAs<game::PirateCannonController>("pirate_cannon_right", {20, 0.45f}, "");
    level().Mobs = 3;
    frames(1);
    cannon.TakeDamage(2);
    // The upward push of 1 is there as soon as the damage is taken, whereas the sideways push of
    // -1 is checked a frame later.
    EXPECT_FLOAT_EQ(cannon.theRBPirateCannon->velocity().y, 1);
    frames(1);
    EXPECT_FLOAT_EQ(cannon.theRBPirateCannon->velocity().x, -1);
    cannon.TakeDamageSwordofStars(20);
    EXPECT_TRUE(cannon.pirateCannonDead);
    EXPECT_EQ(played(20), 1);
    EXPECT_FLOAT_EQ(level().Mobs, 2);
    // Long enough to outlast the delay between the cannon's death and its removal.
    seconds(3.5);
    EXPECT_FALSE(cannon.gameObject().alive());
}
