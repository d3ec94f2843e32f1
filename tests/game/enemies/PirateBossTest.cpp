// The pirate captain's parley (pay, refuse, coming back), his two attack phases and his death, and the
// chapter's map piece and ship.
#include "PirateFixture.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/enemies/pirates/ElvenShip.h"

namespace {
using State = game::pirateBossStates;
// Positions along x: the hero first stands at kWake, outside the parley's zone, and then steps to
// kZone inside it.
constexpr float kZone = 13, kWake = 8;
} // namespace

// open() brings a test up to the point where the parley shows. From there the tests press its
// buttons by calling the captain's functions, and use short waits on either side of a delay to pin
// down when something happens.
class PirateBossTest : public PirateFixture {
  protected:
    // The stored total is what an earlier run left.
    void open(int total) {
        // Has to be stored before the scene loads, because the captain reads the total once, when
        // he appears, and does not look again.
        game::Saves::setInt(game::SaveKeys::soulPointsTotal, total);
        loadAs("pirate_boss.json", "Chapter 3-3");
        health().invincibleLength = 0;
        // The hero waits outside for two frames first, so that the move to kZone is a real entry
        // into the zone.
        placeHero({kWake, 0.71f});
        frames(2);
        enterZone();
    }
    void enterZone() {
        placeHero({kZone, 0.71f});
        frames(2);
    }
    // Dereferences the published instance, so it may only be called after open() or loadAs() has
    // brought the captain in.
    game::PirateBossController& captain() { return *game::PirateBossController::instancePirateBoss; }
    engine::Object& panel() { return *captain().pirateBossStoryPanel; }
    // The save keys of a level begin with this name.
    std::string scene() { return host_->engine().scenes().activeSceneName(); }
};

TEST_F(PirateBossTest, ThePayButtonOpensAtTwoHundredFiftyOfTheTotalReadWhenHeAppeared) {
    // The pair sits on both sides of the limit: 249 leaves the button closed and 250 opens it.
    for (const int total : {249, 250}) {
        SCOPED_TRACE(total);
        restart();
        open(total);
        ASSERT_TRUE(game::PirateBossController::instancePirateBoss.alive());
        EXPECT_TRUE(panel().activeSelf());
        EXPECT_EQ(captain().give500SPButton->interactable, total >= 250);
        EXPECT_EQ(captain().playersSoulPointsTotal->text, std::to_string(total));
    }
}

TEST_F(PirateBossTest, WalkingOutAndBackShowsTheParleyAgainAgainstTheFirstTotal) {
    open(100);
    panel().setActive(false);
    // Opened by hand, like the panel hidden above, so that coming back has something to undo: with
    // the remembered 100 the button must close again, while a fresh read of 900 would leave it
    // open.
    captain().give500SPButton->interactable = true;
    game::Saves::setInt(game::SaveKeys::soulPointsTotal, 900); // too late: he read 100
    placeHero({kWake + 1, 0.71f});
    frames(2);
    enterZone();
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_FALSE(captain().give500SPButton->interactable);
    // The arrival check has to outlast a walk out of the zone, or he could not greet the hero
    // again. It goes only once a choice is made.
    EXPECT_TRUE(captain().checkPlayerArrival.alive());
}

TEST_F(PirateBossTest, PayingEndsTheLevelOnceWithTheCaptainsOwnResults) {
    open(300);
    const std::string s = scene();
    game::Saves::setInt(s + std::string(game::SaveKeys::soulPoints), 50);
    level().soulPointsCollected = 40;
    level().chestsCollected = 2;
    const float mobs = level().Mobs;
    captain().give500SPButtonFunction();
    EXPECT_FALSE(panel().activeSelf());
    // The arrival check is gone only after a frame has run.
    frames(1);
    EXPECT_FALSE(captain().checkPlayerArrival.alive());
    EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
    EXPECT_FLOAT_EQ(level().Enemies, 0);
    EXPECT_FALSE(playing(17));
    EXPECT_FALSE(playing(18));
    EXPECT_TRUE(hero().stopInput);

    // Together with the frame above this stays short of two seconds, so nothing is saved yet and
    // the total is still 300. The next 0.15 s crosses that point.
    seconds(1.9);
    EXPECT_EQ(game::Saves::getInt(game::SaveKeys::soulPointsTotal), 300);
    seconds(0.15);
    EXPECT_EQ(game::Saves::getInt(s + std::string(game::SaveKeys::unlocked)), 1);
    EXPECT_EQ(game::Saves::getString(game::SaveKeys::currentLevel), s);
    EXPECT_EQ(game::Saves::getInt(game::SaveKeys::soulPointsTotal), 50); // the run's 40 are not added
    EXPECT_EQ(game::Saves::getInt(s + std::string(game::SaveKeys::soulPoints)), 50);
    EXPECT_EQ(game::Saves::getInt(s + std::string(game::SaveKeys::chests)), 2);
    // This end of the level leaves the mob count unwritten. The key is checked again after
    // EndLevel() below, where its absence shows that the level's own end did not run.
    EXPECT_FALSE(game::Saves::hasKey(s + std::string(game::SaveKeys::mobsPlayerKilled)));
    EXPECT_TRUE(level().LevelEndPanel->activeSelf());
    EXPECT_EQ(played(34), 0);
    // Brings the time to about 2.3 s, when sound 34 has played but 13 has not. The 1.5 s after
    // that bring in 13.
    seconds(0.25);
    EXPECT_EQ(played(34), 1);
    EXPECT_EQ(played(13), 0);
    seconds(1.5);
    EXPECT_EQ(played(13), 1);

    // One end per run: neither a second press nor the level's own end pays or saves again.
    captain().give500SPButtonFunction();
    level().EndLevel();
    // Longer than the whole sequence above, so a second ending would have had time to save and
    // play again.
    seconds(4);
    EXPECT_EQ(game::Saves::getInt(game::SaveKeys::soulPointsTotal), 50);
    EXPECT_FALSE(game::Saves::hasKey(s + std::string(game::SaveKeys::mobsPlayerKilled)));
    EXPECT_EQ(played(34), 1);
    EXPECT_EQ(captain().currentState, State::idle);
    EXPECT_FLOAT_EQ(level().Mobs, mobs);
}

TEST_F(PirateBossTest, RefusingDropsTheWallWakesTheCannonsAndHeChargesLeftThenFiresForFour) {
    open(0);
    auto& c = captain();
    c.rejectButton();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_FALSE(c.theWall->activeSelf());
    EXPECT_FALSE(c.objectToDeactivate0->activeSelf());
    EXPECT_FALSE(c.objectToDeactivate1->activeSelf());
    EXPECT_TRUE(c.pirateCannon0->activeSelf());
    EXPECT_TRUE(c.pirateCannon1->activeSelf());
    EXPECT_TRUE(game::BossActivation::instanceBossActivation->bossActivated);
    // He is in the pistol state only until the next frame, which sends him into the charge.
    EXPECT_EQ(c.currentState, State::pistolattack);

    // Keep the hero out of his way: this is about his phases.
    placeHero({-20, 0.71f});
    const float x0 = c.gameObject().position().x;
    frames(1);
    EXPECT_EQ(c.currentState, State::meleeattack);
    EXPECT_FALSE(c.checkPlayerArrival.alive());
    frames(5);
    EXPECT_LT(c.gameObject().position().x, x0);
    const float left = c.leftPoint->position().x;
    // The limit of 500 frames makes a captain who never arrives fail the check below and not hang
    // the test. The hero is put back each frame so that he stays out of the way.
    for (int i = 0; i < 500 && c.currentState == State::meleeattack; ++i) {
        placeHero({-20, 0.71f});
        frames(1);
    }
    EXPECT_EQ(c.currentState, State::pistolattack);
    // The charge ends once he has gone past the point, not on it. His next direction is already
    // right, while he still faces left to fire.
    EXPECT_LT(c.gameObject().position().x, left);
    EXPECT_TRUE(c.moveRight);
    EXPECT_FALSE(c.m_FacingRight);
    // The pistol phase lasts four seconds: 3.9 is still inside it, and the 0.2 more takes him back
    // to the charge.
    seconds(3.9);
    EXPECT_EQ(c.currentState, State::pistolattack);
    // A bullet may be gone again by now, so either one still in the scene or its sound counts as
    // proof that he fired.
    EXPECT_GT(countNamed("Gunslinger Bullet") + played(36), 0);
    seconds(0.2);
    EXPECT_EQ(c.currentState, State::meleeattack);
}

TEST_F(PirateBossTest, HisDeathSlowsTimeOpensTheDoorAndCountsNoMob) {
    open(0);
    captain().rejectButton();
    const float enemies = level().Enemies, mobs = level().Mobs;
    // Nineteen hits of 10 make 190 and leave him alive. The twentieth goes through the sword's own
    // damage function, which must lead to the same death.
    for (int i = 0; i < 19; ++i)
        captain().TakeDamage(10);
    EXPECT_FALSE(captain().pirateBossDead);
    EXPECT_GT(shakeTimer(), 0);
    captain().TakeDamageSwordofStars(10);
    EXPECT_TRUE(captain().pirateBossDead);
    // He counts as an objective of the level and as a kill, but not among the mobs.
    EXPECT_FLOAT_EQ(level().Enemies, enemies - 1);
    EXPECT_FLOAT_EQ(level().Mobs, mobs);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_EQ(played(16), 1);
    EXPECT_FALSE(playing(17));
    EXPECT_TRUE(captain().hasSwitched);
    EXPECT_FALSE(captain().objectToSwitch->activeSelf());
    EXPECT_TRUE(captain().switchedObject->activeSelf());
    const engine::Vec2 at = captain().gameObject().position();
    seconds(4.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(captain().gameObject().alive());
    EXPECT_EQ(captain().gameObject().position().x, at.x); // the state steps stop at death
    // His body stays in the scene after death and can still be hit; such a hit must not count a
    // second kill.
    captain().TakeDamage(10);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
}

TEST_F(PirateBossTest, AParleyStillShowingAfterTheLevelEndedDoesNothing) {
    open(500);
    // The level ends first, so both buttons pressed after it have to be ignored: the wall stays up
    // and he stays idle.
    level().EndLevel();
    captain().give500SPButtonFunction();
    captain().rejectButton();
    EXPECT_TRUE(captain().theWall->activeSelf());
    EXPECT_EQ(captain().currentState, State::idle);
    // Longer than the two seconds after which a payment is saved, so an accepted one would show in
    // the total.
    seconds(2.5);
    EXPECT_EQ(game::Saves::getInt(game::SaveKeys::soulPointsTotal), 500);
}

TEST_F(PirateBossTest, TheMapPieceCountsOnceAndTheShipStartsOverPastItsFinish) {
    loadAs("pirate_boss.json", "Chapter 3-3");
    const float enemies = level().Enemies;
    placeHero({-10, 0.71f});
    frames(3);
    // Moves the hero once more at the same spot after the piece was taken, so a second count or a
    // second sound would show.
    placeHero({-10, 0.9f});
    frames(3);
    EXPECT_FLOAT_EQ(level().Enemies, enemies - 1);
    EXPECT_EQ(played(32), 1);
    EXPECT_FALSE(object("Map Piece").activeSelf());

    auto& ship = component<game::ElvenShip>("Ship");
    // It moves, then tests: the frame that carries it past its finish puts it back at its start.
    ship.gameObject().setPosition({4.99f, 8});
    // One frame carries the ship 0.006, from 4.99 to 4.996, which is still short of its finish.
    // The next would reach 5.002, past it, so that frame ends at -5.
    frames(1);
    EXPECT_FLOAT_EQ(ship.gameObject().position().x, 4.996f);
    frames(1);
    EXPECT_FLOAT_EQ(ship.gameObject().position().x, -5);
}
