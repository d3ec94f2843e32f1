// What an arrow does on meeting the hero in each of its states, the ground, or nothing at all.
#include "BanditFixture.h"

namespace {

// One row of the table: the hero's state when the arrow arrives, and the damage and burst expected
// from it.
struct ArrowCase {
    const char* what;
    float invincible = 0, skill = 0; // the hero's post-hit invincibility and Invincible skill left
    bool dead = false;
    bool noBowman = false; // no bowman was ever published
    int wantDamage;
    bool wantBurst;
};

} // namespace

class ArrowTest : public BanditFixture {
  protected:
    void SetUp() override {
        BanditFixture::SetUp();
        load();
        placeHero({30, 0.71f});
        frames(1);
    }
    // Returns a handle, not a pointer, so that a test can still ask whether the arrow is alive
    // after it has gone.
    engine::Handle<engine::Object> shoot(engine::Vec2 from, float rotation) {
        std::string err;
        auto arrow = world().instantiate(host_->content().prefab("bandit_arrow", err), from, rotation);
        EXPECT_TRUE(arrow.alive()) << err;
        return arrow;
    }
    // The hero held still for a while, its protections as the case says.
    void hold(const ArrowCase& c, double s) {
        // Position and protections are written again before every frame, so counters can't run
        // down and a hit can't change the state under test. Only the protection fields of the case
        // are read here.
        for (int i = 0; i < static_cast<int>(s / kDt); ++i) {
            placeHero({30, 0.71f});
            health().invincibleCounter = c.invincible;
            health().ultimateCounter = c.skill;
            health().deathCheck = c.dead;
            frames(1);
        }
    }
};

TEST_F(ArrowTest, MeetingTheHero) {
    // Either protection alone lets the arrow pass without harm, but both together burst it, still
    // without damage. A dead hero is passed as well. With no bowman published the arrow bursts and
    // takes nothing.
    const ArrowCase cases[] = {
        {"open hero", 0, 0, false, false, 2, true},
        {"Invincible skill alone", 0, 5, false, false, 0, false},
        {"post-hit invincibility alone", 5, 0, false, false, 0, false},
        {"skill and invincibility", 5, 5, false, false, 0, true},
        {"dead hero", 0, 0, true, false, 0, false},
        {"no bowman ever published", 0, 0, false, true, 0, true},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        if (c.noBowman) {
            // A scene with swordsmen only: the bowman's body never comes to life.
            ASSERT_NO_FATAL_FAILURE(load());
            // The loaded scene has a bowman, so the handle is emptied by hand to stand for one
            // that never was.
            game::BanditBowmanController::instance.reset();
        } else {
            ASSERT_NO_FATAL_FAILURE(load());
            game::BanditBowmanController::instance->attackDamageBanditBowman = 2;
        }
        placeHero({30, 0.71f});
        frames(1);
        const int full = health().currentHealth;
        health().invincibleLength = 0;
        // Starts 4 units left of the hero. At 9 units a second it meets him after less than half a
        // second, and one that passes is near x 35 after the full second, hence the check against
        // 32.
        auto arrow = shoot({26, 0.9f}, -90); // up axis to the right
        hold(c, 1.0);
        EXPECT_EQ(full - health().currentHealth, c.wantDamage);
        EXPECT_EQ(countNamed("Bandit Arrow Burst"), c.wantBurst ? 1 : 0);
        EXPECT_EQ(arrow->alive(), !c.wantBurst);
        // An arrow that passes goes on straight, past the hero.
        if (!c.wantBurst) {
            EXPECT_GT(arrow->position().x, 32);
        }
        health().deathCheck = false;
    }
}

TEST_F(ArrowTest, AGoneBowmansDamageStillCounts) {
    game::BanditBowmanController::instance->attackDamageBanditBowman = 3;
    world().destroy(object("Bowman"));
    // Lets the destruction take effect before the handle is tested.
    frames(1);
    ASSERT_FALSE(game::BanditBowmanController::instance.alive());
    const int full = health().currentHealth;
    shoot({26, 0.9f}, -90);
    // A handle to a destroyed bowman still yields its damage of 3, unlike the emptied handle
    // above, which yields 0.
    hold({"open hero", 0, 0, false, false, 3, true}, 1.0);
    EXPECT_EQ(full - health().currentHealth, 3);
}

TEST_F(ArrowTest, TheGroundBurstsIt) {
    auto arrow = shoot({20, 2}, 180); // straight down
    seconds(0.5);
    EXPECT_FALSE(arrow->alive());
    EXPECT_EQ(countNamed("Bandit Arrow Burst"), 1);
}

TEST_F(ArrowTest, WithoutAContactItVanishesAfterFiveSecondsWithoutABurst) {
    auto arrow = shoot({-40, 5}, 0); // straight up, into nothing
    // 4.9 s and then 0.2 s more bracket the five-second life.
    seconds(4.9);
    ASSERT_TRUE(arrow->alive());
    // 9 units a second for 4.9 s from y 5 gives 49.1; the tolerance is a little over one frame's
    // travel of 0.15.
    EXPECT_NEAR(arrow->position().y, 5 + 9 * 4.9, 0.2);
    seconds(0.2);
    EXPECT_FALSE(arrow->alive());
    EXPECT_EQ(countNamed("Bandit Arrow Burst"), 0);
}

TEST_F(ArrowTest, TheBowmanShootsAlongItsFacing) {
    auto& b = *game::BanditBowmanController::instance;
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        // Flip turns the bowman round, so it is called only when he faces the other way.
        if (b.m_FacingRight != right) b.Flip();
        b.ShootArrow();
        engine::Object* arrow = nullptr;
        world().forEachObject([&](engine::Object& o) {
            if (o.name == "Bandit Arrow" && o.alive()) arrow = &o;
        });
        ASSERT_NE(arrow, nullptr);
        const float x0 = arrow->position().x;
        // The frames below may remove the arrow, so it is followed through a handle from here on.
        auto handle = arrow->handle();
        frames(5);
        EXPECT_EQ(handle->position().x > x0, right);
        // Removed so that the search by name in the next round can find only the new arrow.
        world().destroy(*handle);
        frames(1);
    }
    // One sound for each of the two shots.
    EXPECT_EQ(played(24), 2);
}
