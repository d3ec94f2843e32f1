// The hidden assassin: woken by the hero's activation zone, it creeps until its first attack, and its right
// blow leaves the hero without post-hit invincibility for a second.
#include "BanditFixture.h"

class AssassinTest : public BanditFixture {
  protected:
    void SetUp() override {
        BanditFixture::SetUp();
        load();
    }
};

TEST_F(AssassinTest, TheZoneWakesTheHiddenAssassinWhichCreepsUntilItAttacks) {
    engine::Object& hidden = object("Hidden Assassin");
    ASSERT_FALSE(hidden.activeSelf());
    auto zone = object("Assassin Zone").handle();
    placeHero({56, 0.71f});
    frames(2);
    ASSERT_TRUE(hidden.activeSelf());
    EXPECT_FALSE(zone->alive());
    auto& a = *game::BanditAssassinController::instanceBanditAssassin;
    ASSERT_EQ(&a.gameObject(), &object("Hidden Assassin/Body"));
    EXPECT_TRUE(a.banditAssassinWakeUp);

    // Four units away: it creeps toward the hero.
    bool crept = false;
    for (int i = 0; i < 30 && !crept; ++i) {
        frames(1);
        crept = a.anim->currentState() == "Bandit_Assassin_Crouch";
    }
    EXPECT_TRUE(crept);
    EXPECT_LT(a.theRB->velocity().x, 0);

    // In reach it attacks, and from then on it walks when it chases.
    bool attacked = false;
    for (int i = 0; i < 200 && !attacked; ++i) {
        placeHero({56, 0.71f});
        frames(1);
        attacked = a.anim->currentState() == "Bandit_Assassin_Attack";
    }
    ASSERT_TRUE(attacked);
    EXPECT_FALSE(a.banditAssassinWakeUp);
    placeHero({a.gameObject().position().x - 4, 0.71f});
    bool walked = false;
    for (int i = 0; i < 100 && !walked; ++i) {
        frames(1);
        walked = a.anim->currentState() == "Bandit_Assassin_Walk" && a.checkPlayer;
    }
    EXPECT_TRUE(walked);
}

TEST_F(AssassinTest, AHitOrKnockBackEndsTheCreeping) {
    auto& a = *game::BanditAssassinController::instanceBanditAssassin;
    a.banditAssassinWakeUp = true;
    a.TakeDamage(1);
    EXPECT_FALSE(a.banditAssassinWakeUp);
    a.banditAssassinWakeUp = true;
    a.KnockBack();
    EXPECT_FALSE(a.banditAssassinWakeUp);
}

TEST_F(AssassinTest, TheRightBlowOpensTheHeroToTheNextHitForASecond) {
    auto& a = *game::BanditAssassinController::instanceBanditAssassin;
    auto& m = *game::BanditMeleeController::instanceBanditMelee;
    placeHero({30, 0.71f});
    frames(1);
    const engine::Vec2 h = hero().gameObject().position();
    // Both bandits face right with their blow points on the hero.
    a.gameObject().setPosition({h.x - 0.85f, h.y + 0.1f});
    m.gameObject().setPosition({h.x - 0.9f, h.y});
    ASSERT_TRUE(a.m_FacingRight);
    ASSERT_TRUE(m.m_FacingRight);
    const int full = health().currentHealth;

    a.BanditAssassinAttackRight();
    EXPECT_EQ(health().currentHealth, full - 2);
    EXPECT_FLOAT_EQ(health().invincibleLength, 0);
    EXPECT_LE(health().invincibleCounter, 0);
    m.BanditMeleeAttack(); // the next blow lands as well
    EXPECT_EQ(health().currentHealth, full - 3);

    seconds(1.02);
    EXPECT_FLOAT_EQ(health().invincibleLength, 1);
}

TEST_F(AssassinTest, TheLeftBlowLeavesTheHerosInvincibility) {
    auto& a = *game::BanditAssassinController::instanceBanditAssassin;
    placeHero({30, 0.71f});
    frames(1);
    const engine::Vec2 h = hero().gameObject().position();
    a.gameObject().setPosition({h.x - 0.6f, h.y - 0.1f});
    const int full = health().currentHealth;
    a.BanditAssassinAttackLeft();
    EXPECT_EQ(health().currentHealth, full - 2);
    EXPECT_FLOAT_EQ(health().invincibleLength, 1);
    EXPECT_GT(health().invincibleCounter, 0);
}
