/*
 * Sells three one-time hero upgrades, each payable in soul or gold points. A table of prices and a
 * Slot of references let the same code serve every upgrade: start restores what is owned, update
 * enables the buttons the player can afford, and buy takes the payment. The saved totals and
 * ownership keys are the authority, and a purchase writes them together with the hero's new values
 * in one transaction.
 */
#include "game/frontend/StoreController.h"

#include <array>
#include <string_view>

#include "engine/core/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameCalls.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/frontend/CollectiblesController.h"

namespace game {

ENGINE_REGISTER(StoreController)

namespace {
using GameCalls::setInteractable;
using GameCalls::setText;
using GameCalls::show;
// Health grows by this amount, while the run speed below is a new absolute value that replaces the
// old one.
constexpr int healthGain = 30;
constexpr float upgradedRunSpeed = 6.3f;
constexpr std::string_view purchasedLabel = "Purchased";

// The save key that marks the upgrade as owned, and its cost in each currency. Either currency
// buys the same upgrade, so one key covers both.
struct Price {
    std::string_view ownedKey;
    int soul, gold;
};
// Health, damage, run speed.
constexpr std::array<Price, 3> prices = {{{SaveKeys::hpUpgradePurchased, 1000, 30},
                                          {SaveKeys::adUpgradePurchased, 1750, 50},
                                          {SaveKeys::msUpgradePurchased, 4000, 100}}};

// Sound 0 goes with opening a panel and 1 with closing it.
void showPanel(const Handle<Object>& panel, bool on, int sound) {
    GameCalls::playUISound(sound);
    show(panel, on);
}
} // namespace

// One upgrade's price and widgets, bound by reference to the controller's own fields. Writing
// owned through a Slot changes the controller itself, even when the Slot is const, since const
// does not reach through a reference. A Slot must not outlive its controller, so it is made afresh
// for each use.
struct StoreController::Slot {
    const Price& price;
    bool& owned;
    Handle<engine::Text>& labelSP;
    Handle<engine::Text>& labelGP;
    Handle<engine::Button>& buttonSP;
    Handle<engine::Button>& buttonGP;

    int priceIn(Currency c) const { return c == Currency::Soul ? price.soul : price.gold; }
    // Marks both currencies' labels and buttons, because paying in one also closes the offer in
    // the other.
    void markPurchased() const {
        setText(labelSP, purchasedLabel);
        setText(labelGP, purchasedLabel);
        setInteractable(buttonSP, false);
        setInteractable(buttonGP, false);
    }
};

// The order of fields here must match the order of Slot's members, since the references are bound
// by position: swapping two labels or two buttons would still compile.
StoreController::Slot StoreController::slot(Upgrade u) {
    switch (u) {
    case Upgrade::Health:
        return {prices[0],
                brannokHPUpgrade,
                brannokHpUpgradePurchasedTextSP,
                brannokHpUpgradePurchasedTextGP,
                buyBrannokHPButtonSP,
                buyBrannokHPButtonGP};
    case Upgrade::Damage:
        return {prices[1],
                brannokADUpgrade,
                brannokAdUpgradePurchasedTextSP,
                brannokAdUpgradePurchasedTextGP,
                buyBrannokADButtonSP,
                buyBrannokADButtonGP};
    // Speed leaves the switch for the final return, so every path returns a Slot.
    case Upgrade::Speed:
        break;
    }
    return {prices[2],
            brannokMSUpgrade,
            brannokMsUpgradePurchasedTextSP,
            brannokMsUpgradePurchasedTextGP,
            buyBrannokMSButtonSP,
            buyBrannokMSButtonGP};
}

void StoreController::awake() {
    instanceStoreController = self<StoreController>();
}

// Absent totals count as 0. The affordability checks in update and buy read the saves themselves
// and not these two fields.
void StoreController::readTotals() {
    soulPoints = Saves::getInt(SaveKeys::soulPointsTotal, 0);
    goldPoints = Saves::getInt(SaveKeys::goldPointsTotal, 0);
}

void StoreController::start() {
    readTotals();
    for (Upgrade u : {Upgrade::Health, Upgrade::Damage, Upgrade::Speed}) {
        const Slot s = slot(u);
        // Ownership comes from the save alone, so whatever value the field held before is dropped.
        s.owned = false;
        if (!Saves::hasKey(s.price.ownedKey)) continue;
        s.owned = Saves::getBool(s.price.ownedKey);
        s.markPurchased();
    }
}

// Reads the saved totals every frame, so a change made by the skill shop or an exchange shows at once.
void StoreController::update() {
    const int soul = Saves::getInt(SaveKeys::soulPointsTotal, 0),
              gold = Saves::getInt(SaveKeys::goldPointsTotal, 0);
    for (Upgrade u : {Upgrade::Health, Upgrade::Damage, Upgrade::Speed}) {
        const Slot s = slot(u);
        // An owned upgrade is skipped, otherwise a rich player would have its buttons switched on
        // again after markPurchased switched them off.
        if (s.owned) continue;
        // With 1200 soul and 40 gold, both health buttons (1000 and 30) are on, while damage (1750
        // and 50) and speed (4000 and 100) stay off in both currencies.
        setInteractable(s.buttonSP, soul >= s.price.soul);
        setInteractable(s.buttonGP, gold >= s.price.gold);
    }
}

// Checks first, then pays and upgrades inside the transaction, then refreshes the screen. Buying
// health with 1200 soul points leaves 200, and a maximum health of 100 becomes 130.
void StoreController::buy(Upgrade u, Currency currency) {
    const Slot s = slot(u);
    const std::string_view key = totalKey(currency);
    const int price = s.priceIn(currency);
    // The value saved comes from the store scene's hero; without it nothing is sold.
    const bool heroThere =
        u == Upgrade::Health ? PlayerHealthController::instance.alive() : PlayerController::instance.alive();
    // The total is read again from the save instead of relying on the button's state. A refusal
    // switches both buttons off, and for an upgrade not yet owned the next update sets them again
    // by what can be afforded.
    if (Saves::getInt(key, 0) < price || s.owned || !heroThere) {
        setInteractable(s.buttonSP, false);
        setInteractable(s.buttonGP, false);
        return;
    }
    // Leaves before the flag, the sound or the hero has changed, so the upgrade stays on offer.
    if (!Saves::canSave()) return;
    s.owned = true;
    GameCalls::playUISound(UISounds::purchase);
    // The payment, the flag and the hero's new values land together or not at all.
    Saves::transaction([&] {
        Saves::addToInt(key, -price);
        Saves::setBool(s.price.ownedKey, true);
        switch (u) {
        case Upgrade::Health: {
            // The dereferences in this switch rely on heroThere, which tested the same controller
            // that each case uses: the health controller for Health and the player controller for
            // the other two.
            auto& health = *PlayerHealthController::instance;
            health.maxHealth += healthGain;
            // Saves the resulting maximum, not the gain, so a reader of the key needs no knowledge
            // of healthGain.
            Saves::setInt(SaveKeys::hpUpgrade, health.maxHealth);
            break;
        }
        case Upgrade::Damage: {
            auto& hero = *PlayerController::instance;
            // Each attack gains one point on its own current damage and is saved under its own
            // key, so differences between the three attacks are kept.
            hero.attack1Damage += 1;
            hero.attack2Damage += 1;
            hero.attack3Damage += 1;
            Saves::setInt(SaveKeys::adUpgrade[0], hero.attack1Damage);
            Saves::setInt(SaveKeys::adUpgrade[1], hero.attack2Damage);
            Saves::setInt(SaveKeys::adUpgrade[2], hero.attack3Damage);
            break;
        }
        case Upgrade::Speed:
            PlayerController::instance->moveSpeed = upgradedRunSpeed;
            Saves::setFloat(SaveKeys::msUpgrade, upgradedRunSpeed);
            break;
        }
    });
    // Read back after the transaction, so the field and the shown total match what the save now
    // holds.
    const int total = Saves::getInt(key, 0);
    (currency == Currency::Soul ? soulPoints : goldPoints) = total;
    CollectiblesController::showTotal(currency, total);
    s.markPurchased();
}

// The six handlers below take no arguments, so each can be registered by name in reflect; they
// differ only in the upgrade and currency passed to buy.
void StoreController::buyBrannokHPUpgradeSP() {
    buy(Upgrade::Health, Currency::Soul);
}
void StoreController::buyBrannokADUpgradeSP() {
    buy(Upgrade::Damage, Currency::Soul);
}
void StoreController::buyBrannokMSUpgradeSP() {
    buy(Upgrade::Speed, Currency::Soul);
}
void StoreController::buyBrannokHPUpgradeGP() {
    buy(Upgrade::Health, Currency::Gold);
}
void StoreController::buyBrannokADUpgradeGP() {
    buy(Upgrade::Damage, Currency::Gold);
}
void StoreController::buyBrannokMSUpgradeGP() {
    buy(Upgrade::Speed, Currency::Gold);
}

void StoreController::openBrannokSkillTree() {
    showPanel(brannokSkillTreePanel, true, 0);
}
void StoreController::closeBrannokSkillTree() {
    showPanel(brannokSkillTreePanel, false, 1);
}
void StoreController::openSPBuyingOptions() {
    showPanel(spBuyingOptionsPanel, true, 0);
}
void StoreController::closeSPBuyingOptions() {
    showPanel(spBuyingOptionsPanel, false, 1);
}

void StoreController::reflect(engine::Reflector<StoreController>& r) {
    r.field("brannokSkillTreePanel", &StoreController::brannokSkillTreePanel)
        .field("spBuyingOptionsPanel", &StoreController::spBuyingOptionsPanel)
        .field("soulPoints", &StoreController::soulPoints)
        .field("goldPoints", &StoreController::goldPoints)
        .field("brannokHPUpgrade", &StoreController::brannokHPUpgrade)
        .field("brannokADUpgrade", &StoreController::brannokADUpgrade)
        .field("brannokMSUpgrade", &StoreController::brannokMSUpgrade)
        .field("brannokHpUpgradePurchasedTextSP", &StoreController::brannokHpUpgradePurchasedTextSP)
        .field("brannokHpUpgradePurchasedTextGP", &StoreController::brannokHpUpgradePurchasedTextGP)
        .field("brannokAdUpgradePurchasedTextSP", &StoreController::brannokAdUpgradePurchasedTextSP)
        .field("brannokAdUpgradePurchasedTextGP", &StoreController::brannokAdUpgradePurchasedTextGP)
        .field("brannokMsUpgradePurchasedTextSP", &StoreController::brannokMsUpgradePurchasedTextSP)
        .field("brannokMsUpgradePurchasedTextGP", &StoreController::brannokMsUpgradePurchasedTextGP)
        .field("buyBrannokHPButtonSP", &StoreController::buyBrannokHPButtonSP)
        .field("buyBrannokHPButtonGP", &StoreController::buyBrannokHPButtonGP)
        .field("buyBrannokADButtonSP", &StoreController::buyBrannokADButtonSP)
        .field("buyBrannokADButtonGP", &StoreController::buyBrannokADButtonGP)
        .field("buyBrannokMSButtonSP", &StoreController::buyBrannokMSButtonSP)
        .field("buyBrannokMSButtonGP", &StoreController::buyBrannokMSButtonGP)
        .method("buyBrannokHPUpgradeSP", &StoreController::buyBrannokHPUpgradeSP)
        .method("buyBrannokADUpgradeSP", &StoreController::buyBrannokADUpgradeSP)
        .method("buyBrannokMSUpgradeSP", &StoreController::buyBrannokMSUpgradeSP)
        .method("buyBrannokHPUpgradeGP", &StoreController::buyBrannokHPUpgradeGP)
        .method("buyBrannokADUpgradeGP", &StoreController::buyBrannokADUpgradeGP)
        .method("buyBrannokMSUpgradeGP", &StoreController::buyBrannokMSUpgradeGP)
        .method("openBrannokSkillTree", &StoreController::openBrannokSkillTree)
        .method("closeBrannokSkillTree", &StoreController::closeBrannokSkillTree)
        .method("openSPBuyingOptions", &StoreController::openSPBuyingOptions)
        .method("closeSPBuyingOptions", &StoreController::closeSPBuyingOptions);
}

} // namespace game
