// The pirate patrollers and the firebug's bombs: their values, strikes, throws and deaths.
#include "PirateFixture.h"
#include "game/enemies/pirates/FirebugBombController.h"

namespace {

struct ValuesCase {
    const char* prefab;
    float moveSpeed, watch, attack;
    int health;
    float knockBackLength, knockBackForce;
    const char* ownKnockBackCounter; // the field name the knock-back counter carries
};

// The three pirates share this base, so one accessor serves them all; it sits on the "Body" child
// and not on the prefab's root.
game::PatrolEnemyCore& patroller(engine::Object& root) {
    return *root.findChild("Body")->getComponent<game::PatrolEnemyCore>();
}

} // namespace

class PiratesTest : public PirateFixture {
  protected:
    void SetUp() override {
        PirateFixture::SetUp();
        load("pirates");
        health().invincibleLength = 0;
    }
};

TEST_F(PiratesTest, EachMemberStartsWithItsColumnOfValues) {
    const ValuesCase cases[] = {
        {"pirate_looter", 4, 6, 2, 15, 0.15f, 0.7f, "knockBackCounterBanditMelee"},
        {"pirate_gunslinger", 2, 20, 17, 15, 0.001f, 1, "knockBackCounterPirateGunslinger"},
        {"pirate_firebug", 2, 10, 7, 10, 0.1f, 1, "knockBackCounterPirateFirebug"},
    };
    for (const ValuesCase& c : cases) {
        SCOPED_TRACE(c.prefab);
        // Far from the hero, so no phase has yet written a speed or distance.
        auto& e = patroller(place(c.prefab, {50, 1}));
        frames(1);
        EXPECT_FLOAT_EQ(e.moveSpeed, c.moveSpeed);
        EXPECT_FLOAT_EQ(e.enemy_Watch_Threshold, c.watch);
        EXPECT_FLOAT_EQ(e.enemy_Attack_Threshold, c.attack);
        EXPECT_EQ(e.currentHealth, c.health);
        EXPECT_FLOAT_EQ(e.knockBackLength, c.knockBackLength);
        EXPECT_FLOAT_EQ(e.knockBackForce, c.knockBackForce);
        EXPECT_FLOAT_EQ(e.waitToDisable, 3.4f);
        EXPECT_FLOAT_EQ(e.invincibleLength, 0);
        // Looks the field up by its reflected name, which differs between the classes although the
        // counter itself belongs to the shared base.
        EXPECT_NE(e.type().field(c.ownKnockBackCounter), nullptr);
        EXPECT_NE(e.type().field("takeHitPoint"), nullptr);
        EXPECT_NE(e.type().field("swordofStars3"), nullptr);
        // Removes this pirate before the next row places its own at the same spot; e must not be
        // used after this.
        world().destroy(*e.enemy);
        frames(1);
    }
    // The looter's counter goes by the bandit's name, as its row above says, so a lookup under the
    // looter's own name has to find nothing.
    EXPECT_EQ(game::PirateLooterController::staticType().field("knockBackCounterPirateLooter"), nullptr);
}

TEST_F(PiratesTest, TheLooterTurnsToTheHeroAndCutsForThree) {
    auto& looter = placeAs<game::PirateLooterController>("pirate_looter", {1.6f, 1});
    const int full = health().currentHealth;
    // Stops at the first loss of health, so the 3 checked below is the damage of a single cut. The
    // limit of 100 frames ends the loop if no cut lands.
    for (int i = 0; i < 100 && health().currentHealth == full; ++i) {
        placeHero({0, 0.71f});
        frames(1);
    }
    EXPECT_EQ(health().currentHealth, full - 3);
    EXPECT_FALSE(looter.m_FacingRight);
    EXPECT_EQ(played(23), 1);
    // Its own distance rules from then on: the turn writes 2.
    EXPECT_FLOAT_EQ(looter.enemy_Attack_Threshold, 2);
}

TEST_F(PiratesTest, AFirebugAfterItsFirstTurnThrowsFromSeventeenAndNoLongerChases) {
    auto& bug = placeAs<game::PirateFirebugController>("pirate_firebug", {12, 1});
    placeHero({0, 0.71f});
    frames(2);
    // Beyond its watch distance of 10 it only patrols; a turn toward the hero writes 17.
    EXPECT_FALSE(bug.checkAttack);
    EXPECT_FLOAT_EQ(bug.enemy_Attack_Threshold, 7);
    // Facing right with the hero on the left, the firebug has to turn in chaseFacing, and that
    // turn raises its attack distance from 7 to 17. The hero at 12 is then beyond the watch
    // distance of 10 but within reach of a throw, so the attack wins over the chase.
    bug.face(true);
    bug.checkPlayer = true;
    bug.chaseFacing();
    EXPECT_FLOAT_EQ(bug.enemy_Attack_Threshold, 17);
    placeHero({0, 0.71f});
    frames(1);
    EXPECT_TRUE(bug.checkAttack);
}

TEST_F(PiratesTest, TheThrowShowsTheBombLightsTheFuseAndThrowsItAtTheHero) {
    // Out of its watch distance, so the throw is the test's alone.
    auto& bug = placeAs<game::PirateFirebugController>("pirate_firebug", {30, 1});
    frames(1);
    placeHero({0, 0.71f});
    bug.ShootBomb();
    EXPECT_TRUE(bug.bomb->activeSelf());
    EXPECT_FALSE(bug.bombSparkle->activeSelf());
    // The throw runs in timed steps. By 0.52 s the fuse is lit and heard but no bomb is in the
    // world; by 1.42 s the bomb has been spawned and the one in the hand is hidden along with its
    // sparkle.
    seconds(0.52);
    EXPECT_TRUE(bug.bombSparkle->activeSelf());
    EXPECT_TRUE(playing(38));
    EXPECT_EQ(countNamed("Firebug Bomb"), 0);
    seconds(0.9);
    EXPECT_EQ(countNamed("Firebug Bomb"), 1);
    EXPECT_FALSE(bug.bomb->activeSelf());
    EXPECT_FALSE(bug.bombSparkle->activeSelf());
    // Gives the new bomb two frames to run before its velocity is read.
    frames(2);
    auto& bomb = *world().findPath("Firebug Bomb")->getComponent<game::FirebugBombController>();
    EXPECT_LT(bomb.theBombRB->velocity().x, 0); // toward the hero, on the left
}

TEST_F(PiratesTest, TheBlastHurtsAHeroStandingInItOnceAndEndsTheFuse) {
    // This firebug supplies the damage of 4 and stands too far away to throw a bomb itself.
    auto& bug = placeAs<game::PirateFirebugController>("pirate_firebug", {40, 1});
    bug.attackDamagePirateFirebug = 4;
    placeHero({0, 0.71f});
    auto& bomb = placeAs<game::FirebugBombController>("firebug_bomb", {0.6f, 0.4f}, "");
    // No throw has lit this bomb, so the fuse sound is started by hand; the blast is expected to
    // stop it.
    game::AudioManager::instanceAudioManager->PlaySFX(38);
    const int full = health().currentHealth;
    // The blast is bracketed in time: nothing by 3.9 s, and the damage by about 4.05 s after the
    // loop below.
    for (int i = 0; i < static_cast<int>(3.9 / kDt); ++i) {
        placeHero({0, 0.71f});
        frames(1);
    }
    EXPECT_EQ(health().currentHealth, full);
    EXPECT_FALSE(bomb.bombExplosion->activeSelf());
    for (int i = 0; i < static_cast<int>(0.15 / kDt); ++i) {
        placeHero({0, 0.71f});
        frames(1);
    }
    EXPECT_TRUE(bomb.bombExplosion->activeSelf());
    EXPECT_EQ(health().currentHealth, full - 4);
    EXPECT_EQ(played(39), 1);
    EXPECT_FALSE(playing(38));
    // With the post-hit invincibility set to zero, a second hit from the lingering blast would
    // lower the health again here.
    seconds(0.3);
    EXPECT_EQ(health().currentHealth, full - 4);
    EXPECT_EQ(countNamed("Firebug Bomb"), 0);
}

TEST_F(PiratesTest, ABlastWithNoFirebugEverMadeHurtsNobody) {
    placeHero({0, 0.71f});
    place("firebug_bomb", {0.6f, 0.4f});
    const int full = health().currentHealth;
    // The hero is kept inside the blast throughout, so unchanged health cannot be put down to
    // distance. The blast sound proves that the bomb did go off.
    for (int i = 0; i < static_cast<int>(4.1 / kDt); ++i) {
        placeHero({0, 0.71f});
        frames(1);
    }
    EXPECT_EQ(played(39), 1);
    EXPECT_EQ(health().currentHealth, full);
}

TEST_F(PiratesTest, DeathsCountAMobAndTheLooterAndFirebugCallTheClearedObjective) {
    struct Case {
        const char* prefab;
        float enemiesLeft;
        int cleared; // plays of 32
    };
    // Sound 32 needs both a count of zero enemies left and a looter or firebug as the one that
    // died; the gunslinger stays silent even at zero.
    const Case cases[] = {{"pirate_looter", 0, 1},
                          {"pirate_looter", 1, 0},
                          {"pirate_firebug", 0, 1},
                          {"pirate_gunslinger", 0, 0},
                          {"pirate_firebug", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefab) + " with " + std::to_string(c.enemiesLeft) + " left");
        restart();
        load("pirates");
        level().Enemies = c.enemiesLeft;
        level().Mobs = 5;
        // A handle: the object's memory is freed once it is removed.
        const auto root = place(c.prefab, {30, 1}).handle();
        frames(1);
        auto& e = patroller(*root);
        // Far above the highest starting health of 15, so one blow kills any of the three.
        e.TakeDamage(100);
        EXPECT_TRUE(e.dead);
        EXPECT_EQ(played(19), 1);
        EXPECT_EQ(played(32), c.cleared);
        EXPECT_FLOAT_EQ(level().Mobs, 4);
        EXPECT_EQ(level().enemiesKilledInLevel, 1);
        // Just beyond the 3.4 s of waitToDisable, after which the dead pirate is removed.
        seconds(3.5);
        EXPECT_FALSE(root.alive());
    }
}
