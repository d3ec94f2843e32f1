// The Sword of Stars stun lasts as long as the hero's stored upgrade level says, freezes the body and
// silences the animator meanwhile, and is neither started by a killing blow nor extended by a second hit.
#include "BanditFixture.h"

#include "game/core/SaveKeys.h"

namespace {

struct StunCase {
    const char* what;
    std::vector<int> levels; // Sword of Stars keys stored as true, 1-based
    double wantSeconds;
};

} // namespace

class StunTest : public BanditFixture {
  protected:
    void loadWith(const std::vector<int>& levels) {
        for (int n : levels)
            game::Saves::setBool(game::SaveKeys::swordOfStars[static_cast<size_t>(n - 1)], true);
        load();
    }
    game::BanditMeleeController& swordsman() { return *game::BanditMeleeController::instanceBanditMelee; }
    // Seconds from now until the stun ends, or 0 if none starts.
    double stunLength() {
        auto& m = swordsman();
        if (!m.stunCheck) return 0;
        int n = 0;
        while (m.stunCheck && n < 1000) {
            EXPECT_TRUE(m.theRBBase->positionXFrozen());
            EXPECT_FALSE(m.anim->enabled());
            frames(1);
            ++n;
        }
        return n * kDt;
    }
};

TEST_F(StunTest, LengthFollowsTheStoredLevel) {
    const StunCase cases[] = {{"no key", {}, 0},
                              {"level 1", {1}, 1},
                              {"levels 1 and 2", {1, 2}, 1.5},
                              {"levels 1 to 3", {1, 2, 3}, 2}};
    for (const StunCase& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        loadWith(c.levels);
        auto& m = swordsman();
        m.TakeDamageSwordofStars(6);
        EXPECT_EQ(m.currentHealth, 4);
        EXPECT_NEAR(stunLength(), c.wantSeconds, kDt + 1e-6);
        // Released: free to move again, the rotation stays held.
        EXPECT_FALSE(m.theRBBase->positionXFrozen());
        EXPECT_FALSE(m.theRBBase->positionYFrozen());
        EXPECT_TRUE(m.theRBBase->rotationFrozen());
        EXPECT_TRUE(m.anim->enabled());
    }
}

TEST_F(StunTest, ASecondHitDuringTheStunDoesNotExtendIt) {
    loadWith({1, 2, 3});
    auto& m = swordsman();
    m.TakeDamageSwordofStars(1);
    seconds(1);
    ASSERT_TRUE(m.stunCheck);
    m.TakeDamageSwordofStars(1);
    EXPECT_EQ(m.currentHealth, 8);
    EXPECT_FLOAT_EQ(m.knockBackCounter, 0.15f);
    EXPECT_NEAR(stunLength(), 1, kDt + 1e-6);
}

TEST_F(StunTest, AKillingBlowDoesNotFreeze) {
    loadWith({1, 2, 3});
    auto& m = swordsman();
    m.TakeDamageSwordofStars(10);
    EXPECT_TRUE(m.dead);
    EXPECT_FALSE(m.stunCheck);
    EXPECT_FALSE(m.theRBBase->positionXFrozen());
    frames(1);
    EXPECT_TRUE(m.anim->enabled());
    EXPECT_EQ(m.anim->currentState(), "Bandit_Melee_Death");
}
