/*
 * Tests the skill shop inside the store scene: selecting a skill fills the buying panel, and a buy
 * press then pays, saves, raises the hero's values and opens the next level. Skills are addressed
 * by their index in kSkillNames, which the helpers turn into object paths. Saved totals and owned
 * skills go into the store before open(), because the shop restores them as it is created. Checks
 * read the saved keys, the live hero and the texts on screen, which have to agree.
 */
#include <array>

#include "FrontendFixture.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/frontend/BrannokUpgradeSystem.h"

using game::BrannokUpgradeSystem;
using game::PlayerController;

namespace {

const std::string kPanel = "Canvas/Skill Tree Panel";
// Built from kPanel, so it has to stay below it: objects in one source file are initialised in the
// order they are defined.
const std::string kBuying = kPanel + "/Buying Screen";

// The position is the skill's index in all helpers and tables: 0 to 2 Slash & Cut, 3 to 5 Stab, 6
// to 8 Sword of Stars, 9 and 10 Invincible. The names are also parts of object paths, so they must
// match the scene letter for letter.
const char* const kSkillNames[] = {
    "Slash & Cut 1",    "Slash & Cut 2",    "Slash & Cut 3",    "Stab 1",       "Stab 2",      "Stab 3",
    "Sword of Stars 1", "Sword of Stars 2", "Sword of Stars 3", "Invincible 1", "Invincible 2"};

class SkillShopTest : public FrontendFixture {
  protected:
    void SetUp() override { start(); }
    // Opens the store, then the shop, which restores what is owned as it is created.
    void open(int soul = 0, int gold = 0) {
        // A zero writes no key, so open() without arguments leaves the totals as the test has set
        // them.
        if (soul) store().setInt("_soulPointsTotal", soul);
        if (gold) store().setInt("_goldPointsTotal", gold);
        load("Store");
        seconds(0.5);
        click("Canvas/Skill Tree");
    }
    BrannokUpgradeSystem& shop() { return component<BrannokUpgradeSystem>(kPanel); }
    std::string skill(int i) { return kPanel + "/" + kSkillNames[i]; }
    void select(int i) { click(skill(i)); }
    void buySoul() { click(kBuying + "/Buy SP"); }
    void buyGold() { click(kBuying + "/Buy GP"); }
    int soul() { return store().getInt("_soulPointsTotal"); }
    int gold() { return store().getInt("_goldPointsTotal"); }
    bool crystal(int i) { return active(skill(i) + "/Crystal"); }
    // The particle objects carry a two-digit index before the name: 3 becomes "Skill Particles/03
    // Stab 1", 10 becomes "Skill Particles/10 Invincible 2".
    bool particles(int i) {
        return component<engine::ParticleSystem>("Skill Particles/" + std::string(i < 10 ? "0" : "") +
                                                 std::to_string(i) + " " + kSkillNames[i])
            .isPlaying();
    }
    int purchaseSounds() { return plays("UIAudioManager/03 Purchase"); }
};

TEST_F(SkillShopTest, BuyingSlashAndCutOneOpensTheNextLevel) {
    open(450);
    select(0);
    EXPECT_TRUE(active(kBuying));
    EXPECT_EQ(text(kBuying + "/Description"), "Slash & Cut Attack Damage + 1");
    EXPECT_EQ(text(kBuying + "/Headline"), "Slash & Cut");
    EXPECT_EQ(text(kBuying + "/SP Amount"), "250 SP");
    EXPECT_EQ(text(kBuying + "/GP Amount"), "5 GP");
    EXPECT_EQ(component<engine::Image>(kBuying + "/Picture").sprite, "Slash & Cut");
    EXPECT_TRUE(interactable(kBuying + "/Buy SP"));
    // No gold was saved, so the 5 GP cannot be paid, while the 450 soul points cover the 250 SP.
    EXPECT_FALSE(interactable(kBuying + "/Buy GP"));
    EXPECT_EQ(plays("UIAudioManager/01 Close Click"), 1) << "a selection clicks with the close sound";
    // Read before the purchase, so the checks below measure the raise and do not depend on the
    // base value.
    const int damage = PlayerController::instance->attack1Damage;

    buySoul();
    // 450 - 250 = 200.
    EXPECT_EQ(soul(), 200);
    EXPECT_EQ(text("Canvas/Soul Points"), "200 Soul Points");
    EXPECT_TRUE(store().getBool("_brannokSlashCut1"));
    EXPECT_EQ(PlayerController::instance->attack1Damage, damage + 1);
    EXPECT_EQ(store().getInt("_brannokAttackDamage1"), damage + 1);
    EXPECT_TRUE(shop().slashCut1);
    EXPECT_FALSE(interactable(skill(0)));
    // One purchase opens exactly one further level: the second loses its lock, the third keeps it.
    EXPECT_TRUE(interactable(skill(1)));
    EXPECT_FALSE(active(skill(1) + "/Lock"));
    EXPECT_TRUE(active(skill(2) + "/Lock"));
    EXPECT_TRUE(crystal(0));
    EXPECT_TRUE(particles(0));
    EXPECT_EQ(text(kPanel + "/Slash & Cut Stats"), "Attack Damage = 2");
    EXPECT_EQ(text(kBuying + "/SP Amount"), "Purchased");
    EXPECT_EQ(text(kBuying + "/GP Amount"), "Purchased");
    EXPECT_FALSE(interactable(kBuying + "/Buy SP"));
    EXPECT_EQ(purchaseSounds(), 1);
}

TEST_F(SkillShopTest, WithTheStoresDamageUpgradeTheStatsShowTheRaisedForm) {
    store().setBool("_brannokADUpgradePurchased", true);
    open(450);
    // The stats are one higher than without the store's upgrade, and the skill adds its own point
    // on top: 2 before the purchase, 3 after it.
    EXPECT_EQ(text(kPanel + "/Slash & Cut Stats"), "Attack Damage = 2");
    EXPECT_EQ(text(kPanel + "/Stab Stats"), "Attack Damage = 4 Push Force = 1");
    EXPECT_EQ(text(kPanel + "/Sword of Stars Stats"), "Attack Damage = 7 Stun = 0 sec");
    select(0);
    buySoul();
    EXPECT_EQ(text(kPanel + "/Slash & Cut Stats"), "Attack Damage = 3");
}

// The store's damage upgrade bought after the shop was created: the next stats text still takes it in.
TEST_F(SkillShopTest, AStoreUpgradeBoughtInTheSameVisitChoosesTheRaisedForm) {
    // 2000 soul points pay for both purchases to the last point: 1750 for the damage upgrade
    // leaves 250, the price of the first Slash & Cut.
    open(2000);
    click(kPanel + "/Close Skill Tree");
    click("Canvas/Buy AD SP");
    ASSERT_TRUE(store().getBool("_brannokADUpgradePurchased"));
    click("Canvas/Skill Tree");
    select(0);
    buySoul();
    EXPECT_EQ(text(kPanel + "/Slash & Cut Stats"), "Attack Damage = 3");

    // The speed upgrade is written straight into the store while the shop is open. The next text
    // has to read the key again to show a speed of 7 in place of 6.
    store().setBool("_brannokMSUpgradePurchased", true);
    store().setInt("_soulPointsTotal", 2500);
    select(9);
    buySoul();
    EXPECT_EQ(text(kPanel + "/Invincible Stats"), "Length = 15 sec Speed = 7");
}

TEST_F(SkillShopTest, SwordOfStarsTwoWritesItsPriceWithoutABlank) {
    open();
    shop().swordOfStars2Func(); // its button is still locked; the panel shows the prices all the same
    EXPECT_EQ(text(kBuying + "/SP Amount"), "1500SP");
    EXPECT_EQ(text(kBuying + "/GP Amount"), "35 GP");
    EXPECT_EQ(text(kBuying + "/Headline"), "Sword of Stars");
    EXPECT_EQ(component<engine::Image>(kBuying + "/Picture").sprite, "Sword of Stars");
}

// One row for a purchase that must not happen. The select field is an index into kSkillNames.
struct GateCase {
    const char* name;
    int soul;
    int select;           // -1: none
    const char* ownedKey; // stored before the shop opens, or nullptr
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const GateCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillShopGateTest : public SkillShopTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(SkillShopGateTest, ABuyPressThatIsNotAllowedChangesNothing) {
    const GateCase& c = GetParam();
    // Has to be saved before open(), since the shop restores its owned skills when it is created.
    if (c.ownedKey) store().setBool(c.ownedKey, true);
    open(c.soul);
    // Selected and pressed through the methods, as a button would call them even where the scene shows it
    // inert.
    const std::array<void (BrannokUpgradeSystem::*)(), 11> selects = {
        &BrannokUpgradeSystem::slashCut1Func,     &BrannokUpgradeSystem::slashCut2Func,
        &BrannokUpgradeSystem::slashCut3Func,     &BrannokUpgradeSystem::stab1Func,
        &BrannokUpgradeSystem::stab2Func,         &BrannokUpgradeSystem::stab3Func,
        &BrannokUpgradeSystem::swordOfStars1Func, &BrannokUpgradeSystem::swordOfStars2Func,
        &BrannokUpgradeSystem::swordOfStars3Func, &BrannokUpgradeSystem::invincible1Func,
        &BrannokUpgradeSystem::invincible2Func};
    // The method pointers above stand in the order of kSkillNames, so the index means the same
    // skill in both. The check for a negative value comes first, as -1 cast to size_t would be a
    // huge index.
    if (c.select >= 0) (shop().*selects[static_cast<size_t>(c.select)])();
    shop().buyButtonSPFunc();
    EXPECT_EQ(soul(), c.soul);
    EXPECT_EQ(purchaseSounds(), 0);
    // Starts at 1 because in the AlreadyOwned case the crystal of skill 0 is rightly shown.
    for (int i = 1; i < BrannokUpgradeSystem::upgradeCount; ++i)
        EXPECT_FALSE(crystal(i)) << i;
}

// Each row leaves one reason to refuse. The rows with 10000 points can afford the skill and fail
// on a missing predecessor, a missing selection or ownership; with 499 points Stab 1 has no
// predecessor to miss, so the money decides.
INSTANTIATE_TEST_SUITE_P(Gates, SkillShopGateTest,
                         ::testing::Values(GateCase{"PreviousLevelMissing", 10000, 1, nullptr},
                                           GateCase{"PreviousInvincibleMissing", 10000, 10, nullptr},
                                           GateCase{"TooLittleMoney", 499, 3, nullptr},
                                           GateCase{"NoSelection", 10000, -1, nullptr},
                                           GateCase{"AlreadyOwned", 10000, 0, "_brannokSlashCut1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The skill is selected once and then bought with both currencies. The first press takes 250 and
// leaves 750; the second must neither take gold nor raise the damage from 2 to 3.
TEST_F(SkillShopTest, ASecondPressOnTheSameUpgradeIsNotCharged) {
    open(1000, 100);
    select(0);
    shop().buyButtonSPFunc();
    shop().buyButtonGPFunc();
    EXPECT_EQ(soul(), 750);
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(store().getInt("_brannokAttackDamage1"), 2);
}

TEST_F(SkillShopTest, GoldPaysForASkillToo) {
    open(0, 20);
    select(3);
    EXPECT_FALSE(interactable(kBuying + "/Buy SP"));
    EXPECT_TRUE(interactable(kBuying + "/Buy GP"));
    buyGold();
    // Stab 1 costs 15 gold: 20 - 15 = 5.
    EXPECT_EQ(gold(), 5);
    EXPECT_EQ(text("Canvas/Gold Points"), "5 Gold Points");
    EXPECT_TRUE(store().getBool("_brannokStab1"));
    EXPECT_EQ(text(kPanel + "/Stab Stats"), "Attack Damage = 3 Push Force = 2");
}

// The odd totals must come out unchanged and no purchase sound may play, which shows that
// restoring does not run through a payment.
TEST_F(SkillShopTest, ReopeningRestoresOwnedUpgradesWithoutCharging) {
    store().setBool("_brannokStab1", true);
    store().setBool("_brannokStab2", true);
    open(777, 7);
    EXPECT_TRUE(crystal(3));
    EXPECT_TRUE(crystal(4));
    EXPECT_FALSE(crystal(5));
    EXPECT_TRUE(particles(3));
    EXPECT_TRUE(particles(4));
    EXPECT_FALSE(interactable(skill(3)));
    EXPECT_FALSE(interactable(skill(4)));
    EXPECT_TRUE(interactable(skill(5)));
    EXPECT_FALSE(active(skill(5) + "/Lock"));
    // The damage matches that of one owned level, while the push force has gone from 1 to 3, one
    // for each of the two levels.
    EXPECT_EQ(text(kPanel + "/Stab Stats"), "Attack Damage = 3 Push Force = 3");
    EXPECT_TRUE(shop().stab1);
    EXPECT_TRUE(shop().stab2);
    EXPECT_EQ(soul(), 777);
    EXPECT_EQ(gold(), 7);
    EXPECT_EQ(purchaseSounds(), 0);
}

TEST_F(SkillShopTest, TheInvincibleUpgradesStoreTheirLengths) {
    open(7500);
    select(9);
    buySoul();
    EXPECT_TRUE(store().getBool("_brannokInvincible1"));
    EXPECT_EQ(store().getFloat("_brannokInvincibilityLength"), 15);
    // The length must reach the running hero as well as the store, or the upgrade would not count
    // until a later load.
    EXPECT_EQ(game::PlayerHealthController::instance->ultimateLength, 15);
    EXPECT_EQ(text(kPanel + "/Invincible Stats"), "Length = 15 sec Speed = 6");
    select(10);
    buySoul();
    EXPECT_TRUE(store().getBool("_brannokInvincible2"));
    EXPECT_EQ(store().getFloat("_brannokInvincibilityLength"), 20);
    // 7500 covers the two Invincible upgrades exactly.
    EXPECT_EQ(soul(), 0);
}

TEST_F(SkillShopTest, SpendingInTheShopShowsAtOnceInTheStoresButtons) {
    // The health upgrade costs 1000 soul points. After the first skill 1250 - 250 = 1000 is still
    // just enough; the second takes 350, and 650 is too little.
    open(1250);
    EXPECT_TRUE(interactable("Canvas/Buy HP SP"));
    select(0);
    buySoul(); // 1000 left
    // The store's buttons are brought up to date in a frame, so one has to pass before they are
    // read.
    frames(1);
    EXPECT_TRUE(interactable("Canvas/Buy HP SP"));
    select(1);
    buySoul(); // 650 left
    frames(1);
    EXPECT_FALSE(interactable("Canvas/Buy HP SP"));
}

TEST_F(SkillShopTest, ClosingTheBuyingPanelHidesIt) {
    open();
    select(6);
    click(kBuying + "/Close");
    EXPECT_FALSE(active(kBuying));
    // Selecting the skill clicks with the close sound and therefore does not add to this count.
    EXPECT_EQ(plays("UIAudioManager/00 Open Click"), 2) << "one for the shop, one for the close";
}

} // namespace
