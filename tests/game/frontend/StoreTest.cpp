/*
 * Tests the store scene: the three hero upgrades, each payable in soul points or gold, and the
 * packs that turn gold into soul points. The saved totals are the shared state: tests set them in
 * the store, press a button or call the controller, and then compare totals, saved keys, hero
 * values, labels and sounds. Prices are tested at their edge, one short and exactly enough. The
 * last test runs on a database that refuses writes and expects that nothing is sold.
 */
#include <climits>

#include <sqlite3.h>

#include "FrontendFixture.h"
#include "engine/services/NoticeBoard.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/frontend/StoreController.h"
#include "support/TempDir.h"

using game::PlayerController;
using game::PlayerHealthController;

namespace {

class StoreTest : public FrontendFixture {
  protected:
    void SetUp() override { start(); }
    void open(int soul = 0, int gold = 0) {
        // A total of zero is not written, so a test may save its own total first and then call
        // open() without arguments.
        if (soul) store().setInt("_soulPointsTotal", soul);
        if (gold) store().setInt("_goldPointsTotal", gold);
        load("Store");
        seconds(0.5);
    }
    int soul() { return store().getInt("_soulPointsTotal"); }
    int gold() { return store().getInt("_goldPointsTotal"); }
    int purchaseSounds() { return plays("UIAudioManager/03 Purchase"); }
};

// One row for a buy button. The total is the store key of the currency that the button takes.
struct PriceCase {
    const char* name;
    const char* button;
    const char* total;
    int price;
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}

class StorePriceTest : public StoreTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(StorePriceTest, ABuyButtonWorksExactlyFromItsPrice) {
    const PriceCase& c = GetParam();
    // One below the price, for instance 999 for a price of 1000. It is saved before the scene
    // loads, and open() leaves it alone.
    store().setInt(c.total, c.price - 1);
    open();
    EXPECT_FALSE(interactable(std::string("Canvas/") + c.button));
    store().setInt(c.total, c.price);
    // One frame is enough for the button to follow the new total; the scene is not loaded again.
    frames(1);
    EXPECT_TRUE(interactable(std::string("Canvas/") + c.button)) << "the saved total is read every frame";
}

INSTANTIATE_TEST_SUITE_P(Upgrades, StorePriceTest,
                         ::testing::Values(PriceCase{"HealthSoul", "Buy HP SP", "_soulPointsTotal", 1000},
                                           PriceCase{"HealthGold", "Buy HP GP", "_goldPointsTotal", 30},
                                           PriceCase{"DamageSoul", "Buy AD SP", "_soulPointsTotal", 1750},
                                           PriceCase{"DamageGold", "Buy AD GP", "_goldPointsTotal", 50},
                                           PriceCase{"SpeedSoul", "Buy MS SP", "_soulPointsTotal", 4000},
                                           PriceCase{"SpeedGold", "Buy MS GP", "_goldPointsTotal", 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, BuyingHealthWithGoldPaysSavesAndMarksBothButtons) {
    open(0, 45);
    // Read before the click, so the test checks the raise by 30 whatever maximum the hero starts
    // with.
    const int before = PlayerHealthController::instance->maxHealth;
    click("Canvas/Buy HP GP");
    EXPECT_EQ(gold(), 15);
    EXPECT_EQ(text("Canvas/Gold Points"), "15 Gold Points");
    EXPECT_TRUE(store().getBool("_brannokHPUpgradePurchased"));
    // The key holds the new maximum itself, not the 30 points added to it.
    EXPECT_EQ(store().getInt("_brannokHpUpgrade"), before + 30);
    EXPECT_EQ(PlayerHealthController::instance->maxHealth, before + 30);
    EXPECT_EQ(text("Canvas/Buy HP SP/Label"), "Purchased");
    EXPECT_EQ(text("Canvas/Buy HP GP/Label"), "Purchased");
    EXPECT_EQ(purchaseSounds(), 1);
    // Both totals now lie far above the prices, so ownership is the one thing left that can keep
    // the buttons inert.
    store().setInt("_goldPointsTotal", 1000);
    store().setInt("_soulPointsTotal", 10000);
    frames(1);
    EXPECT_FALSE(interactable("Canvas/Buy HP SP")) << "an owned upgrade stays inert";
    EXPECT_FALSE(interactable("Canvas/Buy HP GP"));
}

TEST_F(StoreTest, BuyingDamageRaisesAndSavesAllThreeDamages) {
    open(2000);
    auto& hero = *PlayerController::instance;
    // All three are read before the click. The saved keys hold the raised damages, each one higher
    // than here, and not the increase.
    const int a1 = hero.attack1Damage, a2 = hero.attack2Damage, a3 = hero.attack3Damage;
    click("Canvas/Buy AD SP");
    // 2000 - 1750 = 250.
    EXPECT_EQ(soul(), 250);
    EXPECT_EQ(text("Canvas/Soul Points"), "250 Soul Points");
    EXPECT_TRUE(store().getBool("_brannokADUpgradePurchased"));
    EXPECT_EQ(store().getInt("_brannokADUpgrade1"), a1 + 1);
    EXPECT_EQ(store().getInt("_brannokADUpgrade2"), a2 + 1);
    EXPECT_EQ(store().getInt("_brannokADUpgrade3"), a3 + 1);
}

TEST_F(StoreTest, BuyingSpeedSetsTheUpgradedRunSpeed) {
    open(0, 100);
    click("Canvas/Buy MS GP");
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(PlayerController::instance->moveSpeed, 6.3f);
    // Compared exactly, so the float has to come back from the store without any rounding.
    EXPECT_EQ(store().getFloat("_brannokMSUpgrade"), 6.3f);
    EXPECT_TRUE(store().getBool("_brannokMSUpgradePurchased"));
}

TEST_F(StoreTest, APurchaseTheTotalDoesNotCoverChangesOnlyTheButtons) {
    // Each total is one short of its price, 1000 soul points and 30 gold. The methods are called
    // directly, since the buttons are inert at these totals and the purchase has to refuse by
    // itself.
    open(999, 29);
    auto& s = component<game::StoreController>("Store");
    s.buyBrannokHPUpgradeSP();
    s.buyBrannokHPUpgradeGP();
    EXPECT_EQ(soul(), 999);
    EXPECT_EQ(gold(), 29);
    // Asks whether the key exists and not for its value: a refused purchase must not even save
    // false.
    EXPECT_FALSE(store().has("_brannokHPUpgradePurchased"));
    EXPECT_FALSE(s.brannokHPUpgrade);
    EXPECT_EQ(purchaseSounds(), 0);
}

TEST_F(StoreTest, AnOwnedUpgradeIsNeverPaidForTwice) {
    open(5000);
    auto& s = component<game::StoreController>("Store");
    s.buyBrannokHPUpgradeSP();
    // Enough is left for a second payment, so it is ownership that refuses it: 5000 - 1000 = 4000.
    s.buyBrannokHPUpgradeSP();
    EXPECT_EQ(soul(), 4000);
    EXPECT_EQ(purchaseSounds(), 1);
}

TEST_F(StoreTest, OwnedUpgradesShowPurchasedWhenTheStoreOpensAgain) {
    // Saved before the scene loads, because the controller takes up owned upgrades as the store
    // opens.
    store().setBool("_brannokADUpgradePurchased", true);
    open(10000, 1000);
    EXPECT_TRUE(component<game::StoreController>("Store").brannokADUpgrade);
    EXPECT_EQ(text("Canvas/Buy AD SP/Label"), "Purchased");
    EXPECT_EQ(text("Canvas/Buy AD GP/Label"), "Purchased");
    EXPECT_FALSE(interactable("Canvas/Buy AD SP"));
    EXPECT_FALSE(interactable("Canvas/Buy AD GP"));
    EXPECT_TRUE(interactable("Canvas/Buy HP SP"));
    // An upgrade that is not owned keeps its price on the label, so marking one upgrade does not
    // spill over to another.
    EXPECT_EQ(text("Canvas/Buy HP SP/Label"), "1000 SP");
}

TEST_F(StoreTest, TheHeaderShowsTheSavedTotalsAndKeepsItsTextsWithoutThem) {
    open();
    EXPECT_EQ(text("Canvas/Soul Points"), "0 Soul Points");
    EXPECT_EQ(text("Canvas/Gold Points"), "0 Gold Points");
    store().setInt("_soulPointsTotal", 1250);
    store().setInt("_goldPointsTotal", 15);
    // Loads the scene a second time, now with both keys present, to compare the header with the
    // first visit.
    open();
    EXPECT_EQ(text("Canvas/Soul Points"), "1250 Soul Points");
    EXPECT_EQ(text("Canvas/Gold Points"), "15 Gold Points");
}

// One row for an exchange pack: the gold it costs and the soul points it brings.
struct PackCase {
    const char* name;
    const char* button;
    int gold, soul;
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.name;
}

class ExchangeTest : public StoreTest, public ::testing::WithParamInterface<PackCase> {};

TEST_P(ExchangeTest, APackIsBoughtExactlyFromItsGoldPrice) {
    const PackCase& c = GetParam();
    // One gold short, with 100 soul points as a base to show that a pack adds to the total instead
    // of replacing it. For Pack 150 that means 4 gold and a refusal; with 5 gold the totals end at
    // 0 gold and 250 soul points.
    open(100, c.gold - 1);
    click("Canvas/Gold Exchange");
    click(std::string("Canvas/Exchange Panel/") + c.button);
    EXPECT_TRUE(active("Canvas/Not Enough Gold"));
    EXPECT_EQ(plays("Purchase Failed SFX"), 1);
    EXPECT_EQ(gold(), c.gold - 1);
    EXPECT_EQ(soul(), 100);
    click("Canvas/Not Enough Gold/Close");
    EXPECT_FALSE(active("Canvas/Not Enough Gold"));

    // The missing gold is added while the panel is open, so the second press must go by the
    // current saved total.
    store().setInt("_goldPointsTotal", c.gold);
    click(std::string("Canvas/Exchange Panel/") + c.button);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(soul(), 100 + c.soul);
    EXPECT_EQ(text("Canvas/Gold Points"), "0 Gold Points");
    EXPECT_EQ(text("Canvas/Soul Points"), std::to_string(100 + c.soul) + " Soul Points");
    EXPECT_TRUE(active("Canvas/Purchase Completed"));
    EXPECT_EQ(text("Canvas/Purchase Completed/Message"),
              "Purchase Compeleted! You've bought " + std::to_string(c.soul) + " Soul Points.");
    EXPECT_EQ(plays("Purchase Completed SFX"), 1);
}

INSTANTIATE_TEST_SUITE_P(Packs, ExchangeTest,
                         ::testing::Values(PackCase{"Pack150", "Pack 150", 5, 150},
                                           PackCase{"Pack500", "Pack 500", 15, 500},
                                           PackCase{"Pack2000", "Pack 2000", 50, 2000},
                                           PackCase{"Pack5000", "Pack 5000", 80, 5000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the table's fixture as a plain test, so GetParam() must not be called here: there is no row
// to return.
TEST_F(ExchangeTest, ATamperedSoulTotalSaturatesInsteadOfWrappingAround) {
    // Adding 150 would exceed the largest int by 140, and overflow of a signed int is undefined in
    // C++. The total has to stop at INT_MAX, and the 5 gold are still charged in full.
    open(INT_MAX - 10, 5);
    click("Canvas/Gold Exchange");
    click("Canvas/Exchange Panel/Pack 150");
    EXPECT_EQ(soul(), INT_MAX);
    EXPECT_EQ(gold(), 0);
}

TEST_F(StoreTest, PanelsOpenAndCloseWithTheirClicks) {
    open();
    click("Canvas/Gold Exchange");
    EXPECT_TRUE(active("Canvas/Exchange Panel"));
    click("Canvas/Exchange Panel/Close Exchange");
    EXPECT_FALSE(active("Canvas/Exchange Panel"));
    click("Canvas/Skill Tree");
    EXPECT_TRUE(active("Canvas/Skill Tree Panel"));
    click("Canvas/Skill Tree Panel/Close Skill Tree");
    EXPECT_FALSE(active("Canvas/Skill Tree Panel"));
    // Two panels opened and two closed give two of each sound.
    EXPECT_EQ(plays("UIAudioManager/00 Open Click"), 2);
    EXPECT_EQ(plays("UIAudioManager/01 Close Click"), 2);
}

// A save file that refuses writes: the player is told, and nothing is sold that the next start would lose.
TEST_F(StoreTest, NothingIsSoldWhenTheSaveFileCannotBeWritten) {
    TempDir data;
    const std::string path = data.file("store.db");
    {
        auto file = engine::Store::open(path);
        // The gold must be saved before the trigger exists, as from then on an insert into the
        // table is aborted.
        file->setInt("_goldPointsTotal", 45);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
        // A trigger is part of the database file, so it also holds for the connection that the
        // game opens later.
        ASSERT_EQ(sqlite3_exec(
                      db, "CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'no'); END;",
                      nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    start({}, data.path());
    const auto notices = [&] { return host_->engine().service<engine::NoticeBoard>()->visible(); };
    // The notice is already up after the start, before anything is bought, because a write has
    // failed by then.
    EXPECT_EQ(notices(), std::vector<std::string>{engine::Store::kNotSavedNotice});
    load("Store");
    // Waits until the first notice has gone. Otherwise the check after the purchase could be met
    // by the old notice.
    seconds(5);
    ASSERT_TRUE(notices().empty());

    click("Canvas/Buy HP GP");
    // 45 gold would cover the price of 30, so the refusal comes from the failed save and not from
    // a lack of money.
    EXPECT_EQ(gold(), 45);
    EXPECT_FALSE(store().getBool("_brannokHPUpgradePurchased"));
    EXPECT_EQ(purchaseSounds(), 0);
    EXPECT_EQ(notices(), std::vector<std::string>{engine::Store::kNotSavedNotice});

    click("Canvas/Gold Exchange");
    // The pack costs 5 gold and could be paid as well. It must end as a failed purchase, with its
    // sound and without the completed panel.
    click("Canvas/Exchange Panel/Pack 150");
    EXPECT_EQ(gold(), 45);
    EXPECT_FALSE(active("Canvas/Purchase Completed"));
    EXPECT_EQ(plays("Purchase Failed SFX"), 1);
}

} // namespace
