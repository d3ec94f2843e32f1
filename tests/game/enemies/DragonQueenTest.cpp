// The dragon queen: behind her story panel, one full cycle of her state machine, and her death.
#include <algorithm>

#include "DrakeFixture.h"
#include "engine/core/Log.h"

using State = game::dragonQueenMorethStates;

// Drives the queen by waiting out her timers and reading her fields between frames. The tests
// share one path: wake() walks the hero in so that the published instance is alive, endPanel()
// lets the story panel run out, and until() steps to a wanted state. queen() dereferences that
// instance, so nothing may call it before wake().
class DragonQueenTest : public DrakeFixture {
  protected:
    void SetUp() override {
        DrakeFixture::SetUp();
        load("queen");
    }
    game::DragonQueenController& queen() { return *game::DragonQueenController::instanceDragonQueenMoreth; }
    bool contactDamageOn() { return object("Arena/Moreth/Contact Damage").activeSelf(); }
    // The hero walks into the activation zone, then waits far from the arena.
    void wake() {
        placeHero({2, 0.71f});
        frames(2);
        ASSERT_TRUE(game::DragonQueenController::instanceDragonQueenMoreth.alive());
        placeHero({-40, 0.71f});
        frames(2);
    }
    void endPanel() {
        // The panel lasts about fifteen seconds from this call, so 15.1 lands just after it, with
        // the queen already in her first run.
        queen().waitForStoryPanel();
        seconds(15.1);
    }
    // Runs frames until the queen is in `s`; false after `limit` seconds.
    bool until(State s, double limit) {
        // The state is read before each step, so a state already reached costs no frame. The limit
        // keeps a stuck state machine from hanging the test.
        for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
            if (queen().currentState == s) return true;
            frames(1);
        }
        // The last step of the loop has not been looked at yet.
        return queen().currentState == s;
    }
    // Matches a whole line exactly, not a part of one.
    static bool logged(const std::string& line) {
        const auto& lines = engine::Log::lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(DragonQueenTest, BehindHerPanelSheIdlesHurtsByContactAndCanBeHit) {
    wake();
    auto& q = queen();
    q.waitForStoryPanel();
    frames(1);
    EXPECT_TRUE(object("Arena/Story/Canvas/Story Panel").activeSelf());
    EXPECT_EQ(q.currentState, State::idle);
    EXPECT_TRUE(contactDamageOn());
    const engine::Vec2 start = q.gameObject().position();

    q.TakeDamage(10);
    // She starts with 175: the plain blow leaves 165 and the sword's blow 155, so both take their
    // full amount.
    EXPECT_FLOAT_EQ(q.currentHealthMoreth, 165);
    EXPECT_FLOAT_EQ(shakeTimer(), 0.2f);
    q.TakeDamageSwordofStars(10);
    EXPECT_FLOAT_EQ(q.currentHealthMoreth, 155);
    frames(1);
    EXPECT_TRUE(q.anim->isActiveAndEnabled()); // never stunned

    // With the two single frames above this stays just short of fifteen seconds; the 0.3 below
    // crosses the end of the panel.
    seconds(14.8);
    EXPECT_EQ(q.currentState, State::idle);
    EXPECT_NEAR(q.gameObject().position().x, start.x, 0.01f);
    seconds(0.3);
    EXPECT_FALSE(object("Arena/Story/Canvas/Story Panel").activeSelf());
    EXPECT_FALSE(world().findPath("Arena/Arena Wall"));
    EXPECT_EQ(q.currentState, State::run);
}

TEST_F(DragonQueenTest, OneFullCycleRunBreatheFlyLandBreatheRunBack) {
    wake();
    endPanel();
    auto& q = queen();
    const float right = object("Arena/Right Point").position().x;
    const engine::Vec2 left = object("Arena/Left Point").position();

    // The run goes right without contact damage.
    ASSERT_EQ(q.currentState, State::run);
    frames(2);
    EXPECT_FALSE(contactDamageOn());
    ASSERT_TRUE(until(State::shooting, 10));
    EXPECT_GT(q.gameObject().position().x, right);
    EXPECT_FALSE(q.m_FacingRight);
    EXPECT_LT(q.gameObject().localScale().x, 0);
    EXPECT_FALSE(q.moveRight);

    // Five seconds of breath, fire and ice, each shot with its sound.
    const int breaths = played(29);
    // The breath is sampled at 0.1 and 4.9 seconds, both inside its five; the 0.3 allowed
    // afterwards must then bring the flight.
    seconds(0.1);
    EXPECT_TRUE(contactDamageOn());
    seconds(4.8);
    EXPECT_EQ(q.currentState, State::shooting);
    // Only lower bounds: how many balls are in the air at this moment depends on shot timing and
    // on how long each one lives.
    EXPECT_GE(countNamed("Fireball"), 1);
    EXPECT_GE(countNamed("Iceball"), 1);
    EXPECT_GE(played(29) - breaths, 2);
    ASSERT_TRUE(until(State::fly, 0.3));
    EXPECT_TRUE(q.fly);

    // Up over the fly point, then down to within 5 of the left point, where she turns and breathes again.
    ASSERT_TRUE(until(State::shooting1, 10));
    EXPECT_TRUE(logged("reached flyPoint"));
    EXPECT_TRUE(logged("reached leftPoint"));
    EXPECT_LT((q.gameObject().position() - left).length(), 5);
    EXPECT_TRUE(q.m_FacingRight);
    EXPECT_TRUE(q.moveRight);
    EXPECT_FALSE(q.fly);
    // until() stops on the frame that changed the state, so the counter is still full and another
    // 4.9 seconds must leave her breathing.
    EXPECT_FLOAT_EQ(q.shotCounter, 5);
    seconds(4.9);
    EXPECT_EQ(q.currentState, State::shooting1);
    EXPECT_TRUE(contactDamageOn());
    ASSERT_TRUE(until(State::run, 0.3));
    // Measured from where the second breath ended. Moving by plus moveSpeed shows that the new run
    // goes right again, which closes the cycle.
    const float x = q.gameObject().position().x;
    seconds(0.5);
    EXPECT_NEAR(q.gameObject().position().x, x + 0.5f * q.moveSpeed, 0.1f);
}

TEST_F(DragonQueenTest, AFlyPointNearTheLeftPointEndsTheFlightOnTheWayUp) {
    wake();
    endPanel();
    auto& q = queen();
    const engine::Vec2 left = object("Arena/Left Point").position();
    // An offset of (3, 3) is about 4.24 long, under the landing distance of 5, so she counts as
    // near the left point before she gets to the fly point. It has to be moved before the flight
    // begins.
    object("Arena/Fly Point").setPosition(left + engine::Vec2{3, 3});
    ASSERT_TRUE(until(State::fly, 20));
    ASSERT_TRUE(until(State::shooting1, 10));
    EXPECT_FALSE(logged("reached flyPoint"));
    // She landed without coming within 1 of the fly point, which agrees with the missing log line.
    EXPECT_GT((q.gameObject().position() - object("Arena/Fly Point").position()).length(), 1);
}

TEST_F(DragonQueenTest, DeathBundle) {
    wake();
    endPanel();
    auto& q = queen();
    ASSERT_TRUE(playing(17));
    // Kept to show that a boss's death counts among the enemies and leaves both mob counters
    // alone.
    const float mobs = level().Mobs;
    const float killed = level().mobsPlayerKilled;
    // Exactly her full health, so reaching zero is enough to kill.
    q.TakeDamage(175);

    EXPECT_TRUE(q.dragonQueenMorethDead);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    EXPECT_FLOAT_EQ(level().Enemies, 0);
    EXPECT_FLOAT_EQ(level().Mobs, mobs);
    EXPECT_FLOAT_EQ(level().mobsPlayerKilled, killed);
    EXPECT_EQ(played(27), 1);
    EXPECT_FALSE(playing(17));
    EXPECT_FALSE(object("Arena/Closed Door").activeSelf());
    EXPECT_TRUE(object("Arena/Open Door").activeSelf());
    // The results above are there as soon as TakeDamage returns; contact damage and the death
    // animation are looked at after an update.
    frames(1);
    EXPECT_FALSE(contactDamageOn());
    EXPECT_EQ(q.anim->currentState(), "Moreth_Dead");

    // A quarter speed for one scaled second: four real seconds. She stays, and her state machine is still.
    const engine::Vec2 where = q.gameObject().position();
    const State frozen = q.currentState;
    // At quarter speed 3.9 real seconds make 0.975 scaled ones, just short of the one second; the
    // next 0.2 bring it to 1.025 and normal speed returns.
    seconds(3.9);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    seconds(6);
    EXPECT_TRUE(object("Arena/Moreth").alive());
    EXPECT_EQ(q.currentState, frozen);
    EXPECT_NEAR(q.gameObject().position().x, where.x, 0.01f);
    EXPECT_FALSE(contactDamageOn());

    // Later blows and a second death change nothing.
    object("Arena/Closed Door").setActive(true);
    // The door was closed again by hand so that a repeated opening would show.
    q.TakeDamage(5);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    q.openTheDoor();
    EXPECT_TRUE(object("Arena/Closed Door").activeSelf());
}

TEST_F(DragonQueenTest, TheHornStrikeHurtsTheHeroInFrontOfHer) {
    wake();
    auto& q = queen();
    const int before = health().currentHealth;
    // With the hero still far off the strike finds nobody, so calling the method alone does no
    // harm.
    q.MorethHornAttack();
    EXPECT_EQ(health().currentHealth, before);
    placeHero(q.attackPointMoreth->position());
    frames(1);
    // Invincibility left over from an earlier hit would swallow the blow.
    health().invincibleCounter = 0;
    q.MorethHornAttack();
    EXPECT_EQ(health().currentHealth, before - 5);
    q.playSFXMorethHornAttack();
    EXPECT_EQ(played(28), 1);
}
