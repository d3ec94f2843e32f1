// The bandit chief: woken by its zone, fought with its combos and rage dash, and its surrender.
#include "BanditFixture.h"

#include "engine/physics/RigidBody2D.h"
#include "engine/render/CameraRig.h"
#include "game/core/SaveKeys.h"

class BossTest : public BanditFixture {
  protected:
    void SetUp() override {
        BanditFixture::SetUp();
        load("boss");
    }
    // Reads the published instance, so a test calls wake() first, which asserts that it is alive.
    game::BanditBossController& boss() { return *game::BanditBossController::instanceBanditBoss; }
    // The hero walks into the activation zone, then stands where it is put.
    void wake() {
        placeHero({2, 0.71f});
        frames(2);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_TRUE(object("Arena/Bandit Chief").activeSelf());
        ASSERT_TRUE(game::BanditBossController::instanceBanditBoss.alive());
        // Takes the hero away from the zone again, so that a test starts its fight at a distance
        // and chooses for itself when to come close.
        placeHero({-10, 0.71f});
        frames(2);
    }
    // The chief's blow point `point` on the hero.
    void heroAt(const std::string& point) {
        // Only x is taken from the point, while the hero keeps its standing height. The point
        // belongs to the chief's body and moves with it, so this is called right before the blow
        // it is meant for.
        const engine::Vec2 p = object("Arena/Bandit Chief/Body/" + point).position();
        placeHero({p.x, 0.71f});
    }
};

TEST_F(BossTest, TheZoneWakesTheChiefAndTheBossTrack) {
    EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
    wake();
    EXPECT_TRUE(game::BossActivation::instanceBossActivation->bossActivated);
    EXPECT_TRUE(playing(17));
    EXPECT_EQ(boss().currentHealth, 125);
}

TEST_F(BossTest, SurrenderBundle) {
    wake();
    auto& b = boss();
    const float mobs = level().Mobs;
    b.currentHealth = 3;
    // Damage equal to the health left, so the surrender is tested at exactly zero.
    b.TakeDamage(3);

    EXPECT_TRUE(b.dead);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_FLOAT_EQ(level().Enemies, 0);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    EXPECT_FLOAT_EQ(level().Mobs, mobs);
    EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
    EXPECT_FALSE(playing(17));
    EXPECT_EQ(played(16), 1);
    EXPECT_FALSE(object("Arena/Closed Door").activeSelf());
    EXPECT_TRUE(object("Arena/Open Door").activeSelf());
    EXPECT_TRUE(b.hasSwitched);
    EXPECT_TRUE(object("Arena/Story/Canvas/Story Panel").activeSelf());

    // A quarter speed for one scaled second: four real seconds.
    seconds(3.9);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(b.anim->currentState(), "Bandit_Boss_Give_Up_Idle");

    // Further hits do nothing; the door is swapped once only.
    object("Arena/Closed Door").setActive(true);
    b.TakeDamage(5);
    b.TakeDamageSwordofStars(5);
    b.Die();
    EXPECT_EQ(b.currentHealth, 0);
    EXPECT_TRUE(object("Arena/Closed Door").activeSelf());
    EXPECT_EQ(level().enemiesKilledInLevel, 2); // Die itself counts; the hits never reach it
    // More than four seconds after the surrender the chief is still in the scene: it gives up and
    // is not removed.
    EXPECT_TRUE(object("Arena/Bandit Chief").alive());
}

TEST_F(BossTest, FromHalfHealthTheChiefDashesAndIsPushedOnAfterTheDash) {
    wake();
    auto& b = boss();
    // 50 is under half of the 125 the chief wakes with (62.5), which brings the rage dash into
    // play.
    b.currentHealth = 50;
    const engine::Vec2 c = b.gameObject().position();
    // Position and facing are taken once, before the loop, so the hero is held two units in front
    // of where the chief stood, even if the chief moves.
    const float side = b.m_FacingRight ? 1.0f : -1.0f;
    bool dashing = false;
    int frame = 0;
    for (; frame < 100 && !dashing; ++frame) {
        placeHero({c.x + 2 * side, 0.71f});
        frames(1);
        dashing = b.anim->isInState("Bandit_Boss_Rage_Dash");
    }
    ASSERT_TRUE(dashing);
    // The hero now stands far behind the chief's starting place. A velocity of 5 * side therefore
    // shows that the push keeps the direction of the dash and does not turn after the hero.
    placeHero({c.x - 30, 0.71f});
    seconds(0.8);
    EXPECT_NEAR(b.theRB->velocity().x, 5 * side, 1e-4);
}

TEST_F(BossTest, NoPushAfterTheSurrender) {
    wake();
    auto& b = boss();
    b.currentHealth = 40;
    const engine::Vec2 c = b.gameObject().position();
    const float side = b.m_FacingRight ? 1.0f : -1.0f;
    bool dashing = false;
    for (int i = 0; i < 100 && !dashing; ++i) {
        placeHero({c.x + 2 * side, 0.71f});
        frames(1);
        dashing = b.anim->isInState("Bandit_Boss_Rage_Dash");
    }
    ASSERT_TRUE(dashing);
    // Fifteen frames into the dash, well before the 0.8 seconds at which the test above finds the
    // push.
    seconds(0.3);
    b.TakeDamage(40);
    ASSERT_TRUE(b.dead);
    const float x = b.gameObject().position().x;
    // 150 frames are three real seconds, or 0.75 scaled at quarter speed. With the 0.3 already run
    // that makes 1.05, past the moment at which the push would show.
    for (int i = 0; i < 150; ++i) {
        frames(1);
        ASSERT_FLOAT_EQ(b.theRB->velocity().x, 0) << "frame " << i;
    }
    // Checked besides the velocity, to catch a chief moved by setting its position.
    EXPECT_NEAR(b.gameObject().position().x, x, 1e-3);
}

TEST_F(BossTest, NoBlowLandsAfterTheSurrender) {
    wake();
    auto& b = boss();
    b.currentHealth = 1;
    b.TakeDamage(1);
    ASSERT_TRUE(b.dead);
    const int full = health().currentHealth;
    // A combo clip still running at the surrender fires its events all the same.
    const struct {
        const char* point;
        void (game::BanditBossController::*blow)();
    } blows[] = {{"Left Axe Point", &game::BanditBossController::BanditBossAxeLeft},
                 {"Right Axe Point", &game::BanditBossController::BanditBossAxeRight},
                 {"Kick Point", &game::BanditBossController::BanditBossKick},
                 {"Rage Dash Point", &game::BanditBossController::BanditBossRageDash}};
    for (const auto& x : blows) {
        SCOPED_TRACE(x.point);
        // With the hero on the blow's own point, unchanged health means that the blow was
        // withheld, not that it missed.
        heroAt(x.point);
        (b.*x.blow)();
        EXPECT_EQ(health().currentHealth, full);
        // A combo blow that lands sets this to 0, as the next test shows, so 1 means it was left
        // untouched.
        EXPECT_FLOAT_EQ(health().invincibleLength, 1);
    }
}

TEST_F(BossTest, ComboBlowsEachHurtAndLeaveTheHeroOpenForASecond) {
    wake();
    auto& b = boss();
    const int full = health().currentHealth;
    heroAt("Left Axe Point");
    b.BanditBossAxeLeft();
    heroAt("Right Axe Point");
    b.BanditBossAxeRight();
    heroAt("Kick Point");
    b.BanditBossKick();
    // The three blows come with no frame between them and take 5 together; the zero
    // invincibleLength keeps one blow from shielding the hero against the next.
    EXPECT_EQ(health().currentHealth, full - 5);
    EXPECT_FLOAT_EQ(health().invincibleLength, 0);
    // 51 frames, one more than the second for which the hero stays open.
    seconds(1.02);
    EXPECT_FLOAT_EQ(health().invincibleLength, 1);
}

TEST_F(BossTest, SwordOfStarsShakesHarderButNeverFreezes) {
    // Every key in the list is set before wake(), so the sword is already in the store when the
    // chief's fight begins.
    for (auto key : game::SaveKeys::swordOfStars)
        game::Saves::setBool(key, true);
    wake();
    auto& b = boss();
    b.TakeDamageSwordofStars(6);
    // 125 at waking less the 6 of this hit.
    EXPECT_EQ(b.currentHealth, 119);
    EXPECT_FLOAT_EQ(component<engine::CameraRig>("Camera/Main Camera").noiseAmplitude, 5);
    // A freeze would show as a locked x position or a stopped animator; both are read straight
    // after the hit, before another frame runs.
    EXPECT_FALSE(b.theRBBase->positionXFrozen());
    EXPECT_TRUE(b.anim->enabled());
    EXPECT_FLOAT_EQ(b.knockBackCounter, 0.5f);
}
