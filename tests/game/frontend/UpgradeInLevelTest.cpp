/*
 * Buys upgrades in the store scene, then loads a level and reads the resulting numbers and flags
 * on the hero, the hero's health and an enemy. The fixture starts the game with ample balances and
 * the skill tree open, so a test can buy at once. Purchases come before enterLevel, because the
 * checks read the components of the scene it loads.
 */
#include "FrontendFixture.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/bandits/BanditMeleeController.h"
#include "game/frontend/BrannokUpgradeSystem.h"
#include "game/frontend/StoreController.h"

using game::BrannokUpgradeSystem;
using game::PlayerController;
using game::PlayerHealthController;

namespace {

// Upgrades bought in the store scene reach the next scene that holds the hero, through the store only.
class UpgradeInLevelTest : public FrontendFixture {
  protected:
    void SetUp() override {
        start();
        // Both balances are written before the scene loads, so code that reads them at scene start
        // already finds the funds.
        store().setInt("_soulPointsTotal", 100000);
        store().setInt("_goldPointsTotal", 1000);
        load("Store");
        seconds(0.5);
        click("Canvas/Skill Tree");
    }
    BrannokUpgradeSystem& shop() { return component<BrannokUpgradeSystem>("Canvas/Skill Tree Panel"); }
    // Takes a pointer to the panel's selection method, because a purchase is two steps: select the
    // skill, then press the buy button, which is told nothing about the choice.
    void buy(void (BrannokUpgradeSystem::*select)()) {
        (shop().*select)();
        shop().buyButtonSPFunc();
    }
    void enterLevel() {
        loadFile(fixture("upgrade_level.json"));
        frames(2);
    }
    // This accessor and the next dereference a static pointer unchecked, so the current scene must
    // already have set it. The pointer is read anew on each call; don't keep a reference across
    // enterLevel.
    PlayerController& hero() { return *PlayerController::instance; }
    PlayerHealthController& health() { return *PlayerHealthController::instance; }
};

TEST_F(UpgradeInLevelTest, ANewHeroHasTheBaseValues) {
    enterLevel();
    EXPECT_EQ(hero().attack1Damage, 1);
    EXPECT_EQ(hero().attack2Damage, 3);
    EXPECT_EQ(hero().attack3Damage, 6);
    EXPECT_EQ(health().ultimateLength, 10);
    EXPECT_EQ(health().ultimateCooldown, 100);
}

// The sums start from the base values 1, 3 and 6. The first attack gets 1 + 2 + 1 = 4, and the
// second 3 + 1 + 1 = 5, so the first two stab levels add no damage. The third gains only the
// store's point, 6 + 1 = 7.
TEST_F(UpgradeInLevelTest, DamageUpgradesFromTheShopAndTheStoreAddUp) {
    buy(&BrannokUpgradeSystem::slashCut1Func);
    buy(&BrannokUpgradeSystem::slashCut2Func);
    component<game::StoreController>("Store").buyBrannokADUpgradeSP();
    buy(&BrannokUpgradeSystem::stab1Func);
    buy(&BrannokUpgradeSystem::stab2Func);
    buy(&BrannokUpgradeSystem::stab3Func);
    enterLevel();
    EXPECT_EQ(hero().attack1Damage, 4) << "two slash levels and the store's +1";
    EXPECT_EQ(hero().attack2Damage, 5) << "the store's +1 and the third stab level";
    EXPECT_EQ(hero().attack3Damage, 7);
}

TEST_F(UpgradeInLevelTest, TheStabLevelSetsTheStabDash) {
    buy(&BrannokUpgradeSystem::stab1Func);
    buy(&BrannokUpgradeSystem::stab2Func);
    enterLevel();
    EXPECT_FALSE(hero().stab1);
    EXPECT_TRUE(hero().stab2) << "only the highest level owned counts";
    EXPECT_FALSE(hero().stab3);
}

// The level is checked on both sides, the bandit and the hero, so a flag that reaches only one of
// them fails the test.
TEST_F(UpgradeInLevelTest, SwordOfStarsLevelsReachTheEnemiesStun) {
    buy(&BrannokUpgradeSystem::swordOfStars1Func);
    buy(&BrannokUpgradeSystem::swordOfStars2Func);
    enterLevel();
    auto& bandit = component<game::BanditMeleeController>("Bandit/Body");
    EXPECT_FALSE(bandit.swordofStars1) << "only the highest level owned counts: a 1.5 s stun";
    EXPECT_TRUE(bandit.swordofStars2);
    EXPECT_FALSE(bandit.swordofStars3);
    EXPECT_TRUE(hero().swordofStars2);
}

// The length and cooldown are the totals expected in the level, not increments: each level bought
// adds 5 to the length and 25 to the cooldown.
struct InvincibleCase {
    const char* name;
    int levels;
    float length, cooldown;
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const InvincibleCase& c, std::ostream* os) {
    *os << c.name;
}

class InvincibleUpgradeTest : public UpgradeInLevelTest,
                              public ::testing::WithParamInterface<InvincibleCase> {};

TEST_P(InvincibleUpgradeTest, TheInvincibleSkillTakesItsLengthAndCooldown) {
    // The conditions are cumulative: with levels at 2 both run, so the first level is bought
    // before the second, and with 0 neither does.
    if (GetParam().levels >= 1) buy(&BrannokUpgradeSystem::invincible1Func);
    if (GetParam().levels >= 2) buy(&BrannokUpgradeSystem::invincible2Func);
    enterLevel();
    EXPECT_EQ(health().ultimateLength, GetParam().length);
    EXPECT_EQ(health().ultimateCooldown, GetParam().cooldown);
}

INSTANTIATE_TEST_SUITE_P(Levels, InvincibleUpgradeTest,
                         ::testing::Values(InvincibleCase{"None", 0, 10, 100},
                                           InvincibleCase{"One", 1, 15, 125},
                                           InvincibleCase{"Two", 2, 20, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpgradeInLevelTest, TheStoresHealthAndSpeedReachTheLevel) {
    // Copied as a plain number before the purchases, so the later check measures the gain of 30
    // and doesn't depend on the starting maximum.
    const int maxHealth = health().maxHealth;
    component<game::StoreController>("Store").buyBrannokHPUpgradeGP();
    component<game::StoreController>("Store").buyBrannokMSUpgradeGP();
    enterLevel();
    EXPECT_EQ(health().maxHealth, maxHealth + 30);
    EXPECT_TRUE(hero().moveSpeedUpgrade);
}

} // namespace
