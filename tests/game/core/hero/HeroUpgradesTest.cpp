/*
 * Checks that purchases in the save store reach the hero: attack damage and stab level, maximum
 * health, skill length and cooldown, and the run speed upgrade. Each case has a function that
 * fills the store; the test calls it, then loads the scene, runs one frame and compares the
 * controllers' fields. That order matters, because values stored after the load would come too
 * late.
 */
#include "HeroFixture.h"

#include <array>
#include <functional>

#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"

namespace {

namespace K = game::SaveKeys;
using game::Saves;

// The three damages belong to attacks 1 to 3, and the three flags to stab1 to stab3, in that
// order.
struct UpgradeCase {
    const char* name;
    std::function<void()> store;
    std::array<int, 3> damages;
    std::array<bool, 3> stabs;
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const UpgradeCase& c, std::ostream* os) {
    *os << c.name;
}

void shopDamages(int a, int b, int c) {
    Saves::setInt(K::attackDamage[0], a);
    Saves::setInt(K::attackDamage[1], b);
    Saves::setInt(K::attackDamage[2], c);
}
// With purchased false the values are written but the purchase flag is not, which must leave the
// hero on its base damage of 1, 3 and 6.
void storeDamages(int a, int b, int c, bool purchased = true) {
    if (purchased) Saves::setBool(K::adUpgradePurchased, true);
    Saves::setInt(K::adUpgrade[0], a);
    Saves::setInt(K::adUpgrade[1], b);
    Saves::setInt(K::adUpgrade[2], c);
}

// A new game gives 1, 3, 6. When both shops have sold an upgrade the larger numbers win, so 3, 6,
// 10 against 2, 4, 7 gives 3, 6, 10, and the reverse case shows that neither source is simply
// preferred.
const UpgradeCase kUpgradeCases[] = {
    {"NewGame", [] {}, {1, 3, 6}, {false, false, false}},
    {"ShopOnly", [] { shopDamages(2, 5, 9); }, {2, 5, 9}, {false, false, false}},
    {"StoreOnly", [] { storeDamages(2, 4, 7); }, {2, 4, 7}, {false, false, false}},
    {"StoreValuesWithoutThePurchase", [] { storeDamages(2, 4, 7, false); }, {1, 3, 6}, {false, false, false}},
    // Both bought: the stronger value stays, whichever shop sold it.
    {"BothShopStronger",
     [] {
         shopDamages(3, 6, 10);
         storeDamages(2, 4, 7);
     },
     {3, 6, 10},
     {false, false, false}},
    {"BothStoreStronger",
     [] {
         shopDamages(2, 4, 7);
         storeDamages(3, 5, 8);
     },
     {3, 5, 8},
     {false, false, false}},
    {"FirstStab", [] { Saves::setBool(K::stab[0], true); }, {1, 3, 6}, {true, false, false}},
    {"SecondStab",
     [] {
         // Buying the second stab leaves the first one stored, yet just stab2 may be set on the
         // hero: the highest level replaces those below it.
         Saves::setBool(K::stab[0], true);
         Saves::setBool(K::stab[1], true);
     },
     {1, 3, 6},
     {false, true, false}},
    {"ThirdStab",
     [] {
         for (auto k : K::stab)
             Saves::setBool(k, true);
     },
     {1, 3, 6},
     {false, false, true}},
};

class HeroUpgradesTest : public HeroFixture, public testing::WithParamInterface<UpgradeCase> {};

// One frame is enough for the hero to read its upgrades, so nothing in the game should see base
// values after that.
TEST_P(HeroUpgradesTest, TheHeroLoadsItsUpgradesOnItsFirstFrame) {
    GetParam().store();
    load();
    frames(1);
    const auto& h = hero();
    EXPECT_EQ((std::array<int, 3>{h.attack1Damage, h.attack2Damage, h.attack3Damage}), GetParam().damages);
    EXPECT_EQ((std::array<bool, 3>{h.stab1, h.stab2, h.stab3}), GetParam().stabs);
}

INSTANTIATE_TEST_SUITE_P(StoreContents, HeroUpgradesTest, testing::ValuesIn(kUpgradeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Holds the expected results beside the function that stores the upgrades; speedUpgrade is
// compared with brannokMSUpgrade.
struct HealthCase {
    const char* name;
    std::function<void()> store;
    int maxHealth;
    float ultimateLength, ultimateCooldown;
    bool speedUpgrade;
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const HealthCase& c, std::ostream* os) {
    *os << c.name;
}

// A health value counts only with its purchase flag: 40 alone still gives 10. The skill's length
// is the stored number, while its cooldown grows with the Invincible upgrades owned, from 100 to
// 125 and then 150.
const HealthCase kHealthCases[] = {
    {"NewGame", [] {}, 10, 10, 100, false},
    {"HealthBought",
     [] {
         Saves::setBool(K::hpUpgradePurchased, true);
         Saves::setInt(K::hpUpgrade, 40);
     },
     40, 10, 100, false},
    {"HealthValueWithoutThePurchase", [] { Saves::setInt(K::hpUpgrade, 40); }, 10, 10, 100, false},
    {"FirstInvincible",
     [] {
         Saves::setBool(K::invincible[0], true);
         Saves::setFloat(K::invincibilityLength, 15);
     },
     10, 15, 125, false},
    {"BothInvincible",
     [] {
         Saves::setBool(K::invincible[0], true);
         Saves::setBool(K::invincible[1], true);
         Saves::setFloat(K::invincibilityLength, 20);
     },
     10, 20, 150, false},
    {"RunSpeed", [] { Saves::setBool(K::msUpgradePurchased, true); }, 10, 10, 100, true},
};

class HeroHealthUpgradesTest : public HeroFixture, public testing::WithParamInterface<HealthCase> {};

TEST_P(HeroHealthUpgradesTest, TheHealthControllerLoadsItsUpgradesWhenCreated) {
    GetParam().store();
    load();
    frames(1);
    const auto& h = health();
    EXPECT_EQ(h.maxHealth, GetParam().maxHealth);
    // Current health must start at the upgraded maximum, so a hero with 40 health begins full and
    // not at 10 of 40.
    EXPECT_EQ(h.currentHealth, GetParam().maxHealth);
    EXPECT_FLOAT_EQ(h.ultimateLength, GetParam().ultimateLength);
    EXPECT_FLOAT_EQ(h.ultimateCooldown, GetParam().ultimateCooldown);
    EXPECT_EQ(h.brannokMSUpgrade, GetParam().speedUpgrade);
}

// The case's name becomes part of the test's name, so each must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(StoreContents, HeroHealthUpgradesTest, testing::ValuesIn(kHealthCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
