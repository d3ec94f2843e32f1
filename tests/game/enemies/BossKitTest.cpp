// The boss kit on a boss made of it alone: the story panel before the fight, the hit flash, and the death's
// slow motion, counters and door.
#include "BanditFixture.h"
#include "TestBoss.h"
#include "game/core/presentation/StoryTeller.h"

// Loads the "kits" scene with the fight already under way. Since restart() runs this SetUp again,
// each table row gets a fresh scene along with its fresh store.
class BossKitTest : public BanditFixture {
  protected:
    void SetUp() override {
        BanditFixture::SetUp();
        // Cleared ahead of the load, so a storyteller published afterwards is the one from this
        // scene.
        game::StoryTeller::instanceStoryTeller.reset();
        load("kits");
        // Set by hand, as no activation zone is entered here. The death table needs it true at the
        // start, or its rows that expect false would prove nothing.
        game::BossActivation::instanceBossActivation->bossActivated = true;
    }
    // Looked up again on every call, because restart() replaces the whole host and a reference
    // kept from an earlier row would dangle.
    TestBoss& boss() { return component<TestBoss>("Boss"); }
    bool shown(const std::string& path) { return object(path).activeSelf(); }
};

TEST_F(BossKitTest, StoryPanelShowsWaitsAndOpensTheFight) {
    // Gone destroys the storyteller but leaves the published instance referring to it; Never
    // clears that instance as well.
    enum class Teller { Live, Gone, Never };
    const struct {
        const char* what;
        Teller teller;
        bool wantTextShown; // the storyteller's text after the panel
    } cases[] = {
        {"a live storyteller's text is hidden", Teller::Live, false},
        {"a storyteller gone from the scene leaves its text alone", Teller::Gone, true},
        {"without any storyteller the fight still begins", Teller::Never, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        if (c.teller == Teller::Gone) world().destroy(object("Story"));
        if (c.teller == Teller::Never) {
            world().destroy(object("Story"));
            game::StoryTeller::instanceStoryTeller.reset();
        }
        frames(1);
        // The text has to be showing beforehand, or the row that expects it hidden would pass
        // without the panel doing anything.
        ASSERT_TRUE(shown("Story Canvas/Story Text"));
        // A handle can still answer alive() after the wall is destroyed, where a second lookup by
        // path would throw.
        auto wall = object("Wall").handle();

        boss().waitForStoryPanel();
        EXPECT_TRUE(shown("Story Canvas/Boss Panel")); // at once, inside the call
        // The two waits bracket the end of the panel: five frames short of it here, five frames
        // past it after the next 0.2 seconds.
        seconds(TestBoss::kStorySeconds - 0.1);
        EXPECT_TRUE(shown("Story Canvas/Boss Panel"));
        EXPECT_TRUE(wall->alive());
        EXPECT_EQ(boss().fightBegan, 0);

        seconds(0.2);
        EXPECT_FALSE(shown("Story Canvas/Boss Panel"));
        EXPECT_FALSE(wall->alive());
        EXPECT_EQ(shown("Story Canvas/Story Text"), c.wantTextShown);
        EXPECT_EQ(boss().fightBegan, 1);
    }
}

TEST_F(BossKitTest, DeathCountsSlowsTimeAndOpensTheDoorOnce) {
    const struct {
        const char* what;
        bool clearsObjective, endsBossFight;
        float wantEnemies;
        bool wantFightOn;
    } cases[] = {
        {"objective done", true, true, 0, false},
        {"objective one less", false, true, 1, false},
        {"a second boss fights on", false, false, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        auto& b = boss();
        b.clearsObjective = c.clearsObjective;
        b.endsBossFight = c.endsBossFight;
        // Read before the death to show that a boss adds to enemiesKilledInLevel but leaves Mobs
        // as it was.
        const float mobs = level().Mobs;
        b.Die();
        EXPECT_FLOAT_EQ(level().Enemies, c.wantEnemies);
        EXPECT_EQ(b.objectiveDone, c.wantEnemies <= 0);
        EXPECT_EQ(level().enemiesKilledInLevel, 1);
        EXPECT_FLOAT_EQ(level().Mobs, mobs);
        EXPECT_EQ(game::BossActivation::instanceBossActivation->bossActivated, c.wantFightOn);
        EXPECT_FALSE(shown("Closed Door"));
        EXPECT_TRUE(shown("Open Door"));

        // A quarter speed for one scaled second: four real seconds.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
        // 3.9 real seconds are 0.975 scaled ones, just short of the end; the 0.2 that follow make
        // 1.025, just past it.
        seconds(3.9);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
        seconds(0.2);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

        // The door is swapped once: a later death leaves it as the scene now has it.
        object("Closed Door").setActive(true);
        b.Die();
        EXPECT_TRUE(shown("Closed Door"));
        EXPECT_EQ(level().enemiesKilledInLevel, 2);
    }
}

TEST_F(BossKitTest, HitFlashOnForAMomentOfScaledTime) {
    auto& flash = component<engine::Animator>("Hit Flash");
    boss().KnockBack();
    frames(1);
    EXPECT_TRUE(flash.isInState("Hit Flash On"));
    // Thirteen frames after the first make 0.28 seconds with the flash still on; three more make
    // 0.34, by when it must have cleared.
    seconds(0.26);
    EXPECT_TRUE(flash.isInState("Hit Flash On"));
    seconds(0.06);
    EXPECT_TRUE(flash.isInState("Hit Flash Clear"));
}
