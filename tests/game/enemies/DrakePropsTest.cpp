// The drake chapter's props: the hatchway and its plate, the hurting boulder and the lava-grub pit.
#include "DrakeFixture.h"
#include "engine/physics/Physics2D.h"
#include "game/enemies/drakes/HatchwayTrigger.h"

class DrakePropsTest : public DrakeFixture {
  protected:
    void SetUp() override {
        DrakeFixture::SetUp();
        load("props");
    }
    // Runs the hero right from where it stands for `s` seconds, as the player would.
    void runRight(double s) {
        for (int i = 0; i < static_cast<int>(s / kDt); ++i) {
            hero().theRB->setVelocity({hero().moveSpeed, hero().theRB->velocity().y});
            frames(1);
        }
    }
    float heroX() { return hero().gameObject().position().x; }
};

TEST_F(DrakePropsTest, TheClosedHatchwayStopsTheHeroAndTheOpenOneLetsItThrough) {
    auto& plate = component<game::HatchwayTrigger>("Hatchway/Plate");
    // Closed, the hatch holds the hero back: put it past the plate without stepping on it.
    placeHero({6.5f, 0.71f});
    frames(1);
    plate.triggerEnabled = true; // spent, as if stepped on, but the hatch itself never told
    runRight(2);
    EXPECT_LT(heroX(), 8.0f);

    plate.triggerEnabled = false;
    placeHero({3, 0.71f});
    frames(1);
    runRight(0.6);
    EXPECT_TRUE(plate.triggerEnabled);
    EXPECT_EQ(played(22), 1);
    EXPECT_EQ(played(30), 0);
    EXPECT_EQ(plate.triggerAnim->currentState(), "Plate_Down");
    seconds(0.5);
    EXPECT_EQ(played(30), 0);
    seconds(0.55);
    EXPECT_EQ(played(30), 1);
    runRight(2);
    EXPECT_GT(heroX(), 10.0f);

    // Spent: stepping on it again plays nothing.
    placeHero({5, 0.71f});
    frames(5);
    EXPECT_EQ(played(22), 1);
    seconds(1.2);
    EXPECT_EQ(played(30), 1);
}

TEST_F(DrakePropsTest, TheBoulderHurtsOnEveryCollisionAndCrumblesTenSecondsAfterTheFirst) {
    const int full = health().currentHealth;
    placeHero({-9.2f, 0.71f});
    frames(3);
    EXPECT_EQ(health().currentHealth, full - 2);

    // Away and back after the hero's own invulnerability: hurt again.
    placeHero({-6, 0.71f});
    seconds(4);
    placeHero({-9.2f, 0.71f});
    frames(3);
    EXPECT_EQ(health().currentHealth, full - 4);
    placeHero({-4, 0.71f});
    seconds(5.8);
    EXPECT_TRUE(world().findPath("Falling Rock"));
    seconds(0.3);
    EXPECT_FALSE(world().findPath("Falling Rock"));
}

TEST_F(DrakePropsTest, TheGrubsBiteAHeroStandingAmongThemAsOftenAsItsInvulnerabilityAllows) {
    const int full = health().currentHealth;
    placeHero({20, -0.3f});
    seconds(0.5);
    EXPECT_EQ(health().currentHealth, full - 1);
    seconds(1.1);
    EXPECT_EQ(health().currentHealth, full - 2);

    // A dead hero is never bitten.
    health().deathCheck = true;
    health().invincibleCounter = 0;
    const int left = health().currentHealth;
    seconds(1);
    EXPECT_EQ(health().currentHealth, left);
}
