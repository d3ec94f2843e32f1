// The darkball on the hero in each state, and the darkening screen it starts.
#include <string>

#include "VampireFixture.h"
#include "engine/input/InputScript.h"

namespace {

struct HeroCase {
    const char* name;
    float invincible, skill; // post-hit invincibility and Invincible skill left
    bool hurt, darkens, bursts;
};

} // namespace

class DarkballTest : public VampireFixture {
  protected:
    void SetUp() override {
        VampireFixture::SetUp();
        load("vampires");
        placeHero({0, 0.71f});
        health().invincibleLength = 0;
        frames(1);
    }
    // A darkball spawned on the hero, flying up; it meets the hero in the next physics step.
    void shootAtHero() {
        std::string err;
        world().instantiate(host_->content().prefab("darkball", err), hero().gameObject().position(), 0);
        ASSERT_TRUE(err.empty()) << err;
    }
    float alpha() { return darkScreen().color.a; }
};

TEST_F(DarkballTest, OnTheHeroByState) {
    const HeroCase cases[] = {
        {"open", 0, 0, true, true, true},
        {"skill alone: passes through", 0, 5, false, false, false},
        {"skill and invincibility: bursts harmlessly", 1, 5, false, false, true},
        {"invincibility alone: passes through", 1, 0, false, false, false},
    };
    for (const HeroCase& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        health().invincibleCounter = c.invincible;
        health().ultimateCounter = c.skill;
        const int before = health().currentHealth;
        shootAtHero();
        frames(2);
        EXPECT_EQ(health().currentHealth, c.hurt ? before - lady().attackDamageLadyoftheNight : before);
        EXPECT_EQ(darkShown(), c.darkens);
        EXPECT_EQ(countNamed("Darkball Burst"), c.bursts ? 1 : 0);
        EXPECT_EQ(countNamed("Darkball"), c.bursts ? 0 : 1);
    }
}

TEST_F(DarkballTest, WithNoLadyEverMadeItDarkensAndBurstsButDoesNoHarm) {
    game::LadyoftheNightController::instanceLadyoftheNight.reset();
    const int before = health().currentHealth;
    shootAtHero();
    frames(2);
    EXPECT_EQ(health().currentHealth, before);
    EXPECT_TRUE(darkShown());
    EXPECT_EQ(countNamed("Darkball Burst"), 1);
}

TEST_F(DarkballTest, TheScreenFadesInHoldsAndFadesOutAndASecondBallChangesNothing) {
    shootAtHero();
    frames(1);
    seconds(0.6); // fade speed 2: black within half a second
    EXPECT_FLOAT_EQ(alpha(), 1);
    // The hero's post-hit invincibility lets a second ball through without a new darkening.
    health().invincibleCounter = 1;
    shootAtHero();
    seconds(1.2);
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_EQ(countNamed("Darkball"), 1);
    seconds(0.3); // two seconds after the hit it fades back
    EXPECT_LT(alpha(), 1);
    EXPECT_TRUE(darkShown());
    seconds(0.6);
    EXPECT_FLOAT_EQ(alpha(), 0);
    EXPECT_FALSE(darkShown());
}

TEST_F(DarkballTest, WhileTheScreenIsDarkTheOnScreenButtonsStillTakePresses) {
    shootAtHero();
    seconds(0.7);
    ASSERT_FLOAT_EQ(alpha(), 1);
    health().invincibleCounter = 0;
    hero().attack1check = false;
    std::string err;
    std::vector<engine::InputEvent> events;
    ASSERT_TRUE(engine::InputScript::parse("0 click \"HUD/Canvas/Slash Button\"\n", "test", events, err))
        << err;
    host_->setInputScript(std::move(events));
    frames(1);
    EXPECT_TRUE(hero().attack1check);
}
