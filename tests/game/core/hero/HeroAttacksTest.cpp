/*
 * Drives the hero's slash, stab and Sword of Stars through keys, pad buttons or direct calls, then
 * steps fixed frames and reads the results from the HUD buttons, the animator state, the enemies'
 * counters and the sound play counts. Timings are checked as brackets: one look shortly before the
 * expected moment and one shortly after, so a change to a cooldown or an attack clip can move a
 * result out of its bracket.
 */
#include "HeroFixture.h"

#include "engine/render/ParticleSystem.h"

namespace {

// Positions in the AudioManager's soundEffects list, as played() takes them; reordering that list
// breaks the sound counts below.
constexpr int kHitImpact = 2, kStabImpact = 3, kSwordOfStarsImpact = 4;

class HeroAttacksTest : public HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        load();
        settle();
    }
    bool shown(const std::string& name) { return object("HUD/Canvas/" + name).activeSelf(); }
    // The base enemy never counts its immunity down; tests clear it to see whether a second hit would land.
    void clearImmunity(const std::string& name) { enemy(name).invincibleCounterBase = 0; }
    // Press and release each get a frame of their own, because input() replaces the script: a
    // release sent before the press had run would discard it. A call therefore advances the game
    // by two frames.
    void pad(const std::string& button) {
        input("pad button " + button + " down");
        frames(1);
        input("pad button " + button + " up");
        frames(1);
    }
};

TEST_F(HeroAttacksTest, SlashThenStabOpensTheSwordOfStarsWindowForOneSecond) {
    input("key J down");
    frames(1);
    input("key J up");
    seconds(0.9);
    input("key K down");
    frames(1);
    input("key K up");
    ASSERT_TRUE(hero().attack1check && hero().attack2check);
    EXPECT_FALSE(shown("Slash Button"));
    EXPECT_TRUE(shown("Sword of Stars Button"));
    frames(1);
    EXPECT_EQ(object("HUD/Canvas/Sword of Stars Button").getComponent<engine::Animator>()->currentState(),
              "Button Pulse");

    // The window is bracketed from the stab's frame: 1 + 48 frames is 0.98 s, still open, and 3
    // more make 1.04 s, closed. The slash button's half second is then checked at 1.44 s and 1.54
    // s.
    seconds(0.96);
    EXPECT_TRUE(shown("Sword of Stars Button"));
    seconds(0.06);
    EXPECT_TRUE(shown("Slash Button"));
    EXPECT_FALSE(shown("Sword of Stars Button"));
    EXPECT_FALSE(button("Slash Button").interactable) << "half a second shown but disabled";
    EXPECT_FALSE(hero().attack1check || hero().attack2check);
    seconds(0.4);
    EXPECT_FALSE(button("Slash Button").interactable);
    seconds(0.1);
    EXPECT_TRUE(button("Slash Button").interactable);
}

TEST_F(HeroAttacksTest, StabThenSlashDoesNotOpenTheWindow) {
    hero().attack2Button();
    seconds(0.3);
    hero().attack1Button();
    // Looks after every frame for 1.2 s, so that even a button shown for a single frame fails the
    // test.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_FALSE(shown("Sword of Stars Button"));
    }
    EXPECT_TRUE(shown("Slash Button"));
}

TEST_F(HeroAttacksTest, TheSwordOfStarsButtonAndItsPadActionWorkOnlyInTheWindow) {
    input("pad connect");
    frames(1);
    pad("buttonEast");
    frames(2);
    EXPECT_EQ(heroState(), "Brannok_Idle") << "the pad's Sword of Stars needs the button shown";

    hero().attack1Button();
    seconds(0.5);
    hero().attack2Button();
    seconds(0.95); // the stab has played out, the window is still open
    ASSERT_TRUE(shown("Sword of Stars Button"));
    pad("buttonEast");
    frames(1);
    EXPECT_EQ(heroState(), "Brannok_Attack_3");
}

// The pause gates the pad's Sword of Stars and Invincible too, even with both buttons ready.
TEST_F(HeroAttacksTest, WhilePausedThePadsSwordOfStarsAndInvincibleDoNothing) {
    input("pad connect");
    frames(1);
    hero().attack1Button();
    seconds(0.5);
    hero().attack2Button();
    seconds(0.95);
    ASSERT_TRUE(shown("Sword of Stars Button"));
    ASSERT_TRUE(button("Invincible Button").interactable);

    // Set only once both buttons are ready, so the pause is the one thing left that can hold the
    // two actions back.
    game::MenuButtons::isPaused = true;
    pad("buttonEast");
    pad("rightShoulder");
    EXPECT_NE(heroState(), "Brannok_Attack_3");
    EXPECT_FALSE(health().ultimateCheck);
    EXPECT_TRUE(button("Invincible Button").interactable) << "no cooldown started";

    game::MenuButtons::isPaused = false;
    frames(3);
    EXPECT_NE(heroState(), "Brannok_Attack_3") << "nothing was queued for the resume";
    EXPECT_FALSE(health().ultimateCheck);
}

TEST_F(HeroAttacksTest, ButtonCooldowns) {
    hero().attack1Button();
    hero().attack2Button();
    // Both cooldowns start together: the slash's must end between 0.48 s and 0.52 s, the stab's
    // between 0.52 s and 1.22 s.
    seconds(0.48);
    EXPECT_FALSE(button("Slash Button").interactable);
    seconds(0.04);
    EXPECT_TRUE(button("Slash Button").interactable);
    EXPECT_FALSE(button("Stab Button").interactable);
    seconds(0.7);
    EXPECT_TRUE(button("Stab Button").interactable);
}

TEST_F(HeroAttacksTest, GamepadSlashAndStabHonourTheirButtons) {
    input("pad connect");
    frames(1);
    // Disabled by hand, so the pad is tested against the button's state alone, with no earlier
    // attack setting the check flags.
    button("Slash Button").interactable = false;
    button("Stab Button").interactable = false;
    pad("buttonWest");
    pad("buttonNorth");
    EXPECT_FALSE(hero().attack1check);
    EXPECT_FALSE(hero().attack2check);
    EXPECT_EQ(heroState(), "Brannok_Idle");

    button("Slash Button").interactable = true;
    pad("buttonWest");
    EXPECT_TRUE(hero().attack1check);
    EXPECT_FALSE(button("Slash Button").interactable) << "the pad's slash starts the button's cooldown";
    EXPECT_EQ(heroState(), "Brannok_Attack_1");
}

TEST_F(HeroAttacksTest, ASlashHitsEveryEnemyInReach) {
    placeEnemy("Enemy A", 0.9f);
    placeEnemy("Enemy B", 1.1f);
    hero().attack1Button();
    seconds(0.5);
    EXPECT_EQ(enemy("Enemy A").hits, 1);
    EXPECT_EQ(enemy("Enemy B").hits, 1);
    EXPECT_EQ(enemy("Enemy A").currentHealthBase, 29);
    EXPECT_EQ(played(kHitImpact), 2);
}

TEST_F(HeroAttacksTest, OneStabHitsOneEnemyOnce) {
    placeEnemy("Enemy A", 0.9f);
    placeEnemy("Enemy B", 1.1f);
    hero().attack2Button();
    seconds(0.3);
    ASSERT_EQ(enemy("Enemy A").hits, 1);
    EXPECT_TRUE(hero().attack2hashit);
    clearImmunity("Enemy A"); // the later events of the clip would land if the stab let them
    seconds(0.7);
    EXPECT_EQ(enemy("Enemy A").hits, 1);
    EXPECT_EQ(enemy("Enemy A").lastDamage, 3);
    EXPECT_EQ(enemy("Enemy B").hits, 0);
    EXPECT_EQ(played(kStabImpact), 1);
    EXPECT_FALSE(hero().attack2hashit) << "cleared once out of the stab";
}

TEST_F(HeroAttacksTest, HitsPassOverCollidersThatAreNoEnemy) {
    // The shield stands nearer than the enemy, 0.8 against 1.0, so its collider is in reach of the
    // same attacks.
    placeEnemy("Enemy Shield", 0.8f);
    placeEnemy("Enemy B", 1.0f);
    hero().attack1Button();
    seconds(0.5);
    EXPECT_EQ(enemy("Enemy B").hits, 1);
    EXPECT_EQ(played(kHitImpact), 1);

    clearImmunity("Enemy B");
    hero().attack2Button();
    seconds(1);
    EXPECT_EQ(enemy("Enemy B").hits, 2) << "the stab takes the first collider that is an enemy";
}

TEST_F(HeroAttacksTest, SwordOfStarsHitsEveryEnemyWithItsOwnDamage) {
    placeEnemy("Enemy A", 0.9f);
    placeEnemy("Enemy B", 1.1f);
    auto& particles = *hero().attackParticles;
    // Called directly, without the slash and stab that open the window: the window guards the
    // button and the pad action, not this method.
    hero().attack3Button();
    seconds(0.2);
    EXPECT_TRUE(particles.isEmitting());
    seconds(0.4);
    EXPECT_FALSE(particles.isEmitting());
    EXPECT_EQ(enemy("Enemy A").swordOfStarsHits, 1);
    EXPECT_EQ(enemy("Enemy B").swordOfStarsHits, 1);
    EXPECT_EQ(enemy("Enemy A").lastDamage, 6);
    EXPECT_EQ(played(kSwordOfStarsImpact), 2);
}

TEST_F(HeroAttacksTest, TheStabDashesForwardHalfASecondAfterItsEventByUpgrade) {
    struct Case {
        bool stab1, stab2, stab3;
        float dash;
    };
    // At most one upgrade is set in each case, and each distance is the whole dash, not an
    // addition to the basic 2 units.
    const Case cases[] = {{false, false, false, 2},
                          {true, false, false, 2.5f},
                          {false, true, false, 3},
                          {false, false, true, 3.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dash);
        hero().gameObject().setPosition({0, 0.71f});
        settle();
        hero().stab1 = c.stab1;
        hero().stab2 = c.stab2;
        hero().stab3 = c.stab3;
        // Measured after settling, so the dash is compared with where the hero really stands.
        const float x0 = hero().gameObject().position().x;
        hero().attack2Button();
        seconds(0.5);
        EXPECT_NEAR(hero().gameObject().position().x, x0, 0.05f) << "not yet";
        seconds(0.2);
        EXPECT_NEAR(hero().gameObject().position().x, x0 + c.dash, 0.05f);
        // Lets the stab and its button's cooldown run out before the next case; 2.2 s have then
        // passed since the press.
        seconds(1.5);
    }
}

TEST_F(HeroAttacksTest, NoDashDuringAKnockBack) {
    const float x0 = hero().gameObject().position().x;
    hero().KnockBack();
    hero().startRoutine(hero().pushCo());
    EXPECT_FALSE(hero().pushCheck);
    // Longer than the half second a dash waits, so one that had only been delayed would show here.
    seconds(0.7);
    EXPECT_LT(hero().gameObject().position().x, x0) << "only the knock-back's slide";

    // Arms the push by hand, so that only the knock-back can stop PushForce from moving the hero
    // forward.
    hero().pushCheck = true;
    const float x1 = hero().gameObject().position().x;
    hero().KnockBack();
    hero().PushForce();
    frames(2);
    EXPECT_LT(hero().gameObject().position().x, x1);
}

} // namespace
