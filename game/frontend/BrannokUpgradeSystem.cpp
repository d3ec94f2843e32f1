/*
 * Runs the skill shop from one table: each entry of rows holds an upgrade's save key, two prices,
 * texts and effect, and its index is shared by the skill buttons, crystals, particles and owned
 * flags. A skill method calls select, which fills the buying panel; a buy method then calls buy,
 * which finds the row again from the description on show, checks it, and saves payment, effect and
 * flag in one transaction. At creation the saved flags are replayed through showOwned and
 * showStats, the same two steps a purchase uses. Saved totals, not the point fields, decide what
 * can be paid.
 */
#include "game/frontend/BrannokUpgradeSystem.h"

#include <array>
#include <string_view>

#include "engine/core/Reflect.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameCalls.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/frontend/CollectiblesController.h"

namespace game {

ENGINE_REGISTER(BrannokUpgradeSystem)

namespace {
using GameCalls::setInteractable;
using GameCalls::setText;
using GameCalls::show;
// What a purchase changes besides its owned flag. For None, applyEffect saves nothing; the two
// Length values set a fixed invincibility length instead of raising the old one.
enum class Effect { None, Slash, Stab, SwordOfStars, Length15, Length20 };

// One upgrade. soul and gold are alternative prices, and buy charges just one of them. The gold
// label is built from its number, but soulText is stored apart and has to be kept in step with
// soul by hand.
struct Row {
    std::string_view ownedKey;
    int soul, gold;
    std::string_view soulText; // the price as the panel writes it
    std::string_view description;
    Effect effect;
    // The whole stats text for this row once owned, without and with the store upgrade that
    // applies to its line.
    std::string_view stats, statsWithStoreUpgrade;
    // Picks the headline, display image and stats text, and lets lastOfLine see where a line ends.
    int line;
    int lock; // index into lockImages of this upgrade's lock; -1 for a line's first upgrade
};

constexpr int slashLine = 0, stabLine = 1, swordLine = 2, invincibleLine = 3;

// The order matters: a row's index must match its skill button, particles, crystal, owned flag and
// the number passed to select. Rows of one line stand together in buying order, and descriptions
// must differ because selected searches by them. The first row of a line has no lock, so eleven
// rows use seven locks, 0 to 6.
constexpr std::array<Row, BrannokUpgradeSystem::upgradeCount> rows = {{
    {SaveKeys::slashCut[0], 250, 5, "250 SP", "Slash & Cut Attack Damage + 1", Effect::Slash,
     "Attack Damage = 2", "Attack Damage = 3", slashLine, -1},
    {SaveKeys::slashCut[1], 350, 10, "350 SP", "Slash & Cut Attack Damage + 2", Effect::Slash,
     "Attack Damage = 3", "Attack Damage = 4", slashLine, 0},
    {SaveKeys::slashCut[2], 450, 15, "450 SP", "Slash & Cut Attack Damage + 3", Effect::Slash,
     "Attack Damage = 4", "Attack Damage = 5", slashLine, 1},
    {SaveKeys::stab[0], 500, 15, "500 SP", "Push Brannok a bit more with Stab", Effect::None,
     "Attack Damage = 3 Push Force = 2", "Attack Damage = 4 Push Force = 2", stabLine, -1},
    {SaveKeys::stab[1], 650, 20, "650 SP", "Push Brannok a medium amount with Stab", Effect::None,
     "Attack Damage = 3 Push Force = 3", "Attack Damage = 4 Push Force = 3", stabLine, 2},
    {SaveKeys::stab[2], 800, 25, "800 SP", "Stab Attack Damage +1 & Push Brannok a lot with Stab",
     Effect::Stab, "Attack Damage = 4 Push Force = 4", "Attack Damage = 5 Push Force = 4", stabLine, 3},
    {SaveKeys::swordOfStars[0], 1000, 30, "1000 SP",
     "Stun your enemies for a short amount of time with Sword of Stars", Effect::None,
     "Attack Damage = 6 Stun = 1 sec", "Attack Damage = 7 Stun = 1 sec", swordLine, -1},
    {SaveKeys::swordOfStars[1], 1500, 35, "1500SP",
     "Stun your enemies for a medium amount of time with Sword of Stars", Effect::None,
     "Attack Damage = 6 Stun = 1.5 sec", "Attack Damage = 7 Stun = 1.5 sec", swordLine, 4},
    {SaveKeys::swordOfStars[2], 2000, 40, "2000 SP",
     "Sword of Stars Attack Damage +1 & Stun your enemies for a considerable amount of time with Sword of "
     "Stars",
     Effect::SwordOfStars, "Attack Damage = 7 Stun = 2 sec", "Attack Damage = 8 Stun = 2 sec", swordLine, 5},
    {SaveKeys::invincible[0], 2500, 45, "2500 SP",
     "Increase Brannoks' movespeed & the length of his Invincibility a bit", Effect::Length15,
     "Length = 15 sec Speed = 6", "Length = 15 sec Speed = 7", invincibleLine, -1},
    {SaveKeys::invincible[1], 5000, 100, "5000 SP",
     "Increase Brannoks' movespeed & the length of his Invincibility a lot more", Effect::Length20,
     "Length = 20 sec Speed = 7", "Length = 20 sec Speed = 8", invincibleLine, 6},
}};

// Indexed by Row::line, so the order must follow slashLine to invincibleLine.
constexpr std::array<std::string_view, 4> headlines = {"Slash & Cut", "Stab", "Sword of Stars", "Invincible"};
constexpr std::string_view purchasedLabel = "Purchased";

// Compares a row with its successor. Rows 1 and 2 are both slashLine, so 1 gives false; row 3
// starts stabLine, so 2 gives true. For 10 the size test gives true before rows[11] could be read.
bool lastOfLine(int i) {
    return i + 1 >= static_cast<int>(rows.size()) ||
           rows[static_cast<size_t>(i + 1)].line != rows[static_cast<size_t>(i)].line;
}

// An index outside the list, -1 included, gives an empty handle, so a scene list with too few
// entries is not read past its end.
template <class T> Handle<T> at(const std::vector<Handle<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : Handle<T>();
}

// The hero the effect of a row needs: without it a purchase would store no value, so none is made.
bool heroReadyFor(Effect e) {
    // The attack effects need the PlayerController; both lengths break out of the switch to the
    // health controller test below it.
    switch (e) {
    case Effect::None:
        return true;
    case Effect::Slash:
    case Effect::Stab:
    case Effect::SwordOfStars:
        return PlayerController::instance.alive();
    case Effect::Length15:
    case Effect::Length20:
        break;
    }
    return PlayerHealthController::instance.alive();
}

// Changes the store scene's hero and saves the value the levels read.
void applyEffect(Effect e) {
    // Call this only after heroReadyFor has agreed, since the hero handles are used here without a
    // check. The pre-increment saves the raised value: an attack1Damage of 2 becomes 3 both in the
    // hero and in the save.
    switch (e) {
    case Effect::None:
        return;
    case Effect::Slash:
        Saves::setInt(SaveKeys::attackDamage[0], ++PlayerController::instance->attack1Damage);
        return;
    case Effect::Stab:
        Saves::setInt(SaveKeys::attackDamage[1], ++PlayerController::instance->attack2Damage);
        return;
    case Effect::SwordOfStars:
        Saves::setInt(SaveKeys::attackDamage[2], ++PlayerController::instance->attack3Damage);
        return;
    case Effect::Length15:
    case Effect::Length20:
        break;
    }
    // Only the two length effects get here. The value is absolute, so buying the second upgrade
    // replaces 15 with 20 whatever was stored.
    const float length = e == Effect::Length15 ? 15.0f : 20.0f;
    PlayerHealthController::instance->ultimateLength = length;
    Saves::setFloat(SaveKeys::invincibilityLength, length);
}
} // namespace

// Maps a row index to its separate bool field by reference, so callers can both read and set it.
// The list must keep the order of rows, and i is not checked: it has to be 0 to 10.
bool& BrannokUpgradeSystem::owned(int i) {
    const std::array<bool*, upgradeCount> flags = {
        &slashCut1,     &slashCut2,     &slashCut3,     &stab1,       &stab2,      &stab3,
        &swordOfStars1, &swordOfStars2, &swordOfStars3, &invincible1, &invincible2};
    return *flags[static_cast<size_t>(i)];
}

void BrannokUpgradeSystem::awake() {
    if (Saves::hasKey(SaveKeys::soulPointsTotal)) soulPoints = Saves::getInt(SaveKeys::soulPointsTotal);
    if (Saves::hasKey(SaveKeys::goldPointsTotal)) goldPoints = Saves::getInt(SaveKeys::goldPointsTotal);
    // The stats texts for lines with no upgrade yet are written before the loop below, so that an
    // owned row can replace them with its own.
    if (Saves::hasKey(SaveKeys::adUpgradePurchased)) {
        brannokADUpgradePurchased = Saves::getBool(SaveKeys::adUpgradePurchased);
        setText(slashCutStatsText, "Attack Damage = 2");
        setText(stabStatsText, "Attack Damage = 4 Push Force = 1");
        setText(swordOfStarsStatsText, "Attack Damage = 7 Stun = 0 sec");
    }
    if (Saves::hasKey(SaveKeys::msUpgradePurchased)) {
        brannokMSUpgradePurchased = Saves::getBool(SaveKeys::msUpgradePurchased);
        setText(invincibleStatsText, "Length = 10 sec Speed = 6");
    }
    if (Saves::hasKey(SaveKeys::stabPush) && PlayerController::instance.alive())
        PlayerController::instance->pushPlayerABit = Saves::getVec2(SaveKeys::stabPush);
    // Ascending order is needed. With rows 0 and 1 owned, row 0 enables skill 1, then row 1
    // disables it again and enables skill 2. In the same way the highest owned row of a line is
    // the last to write the stats text.
    for (int i = 0; i < upgradeCount; ++i) {
        const Row& row = rows[static_cast<size_t>(i)];
        if (!Saves::hasKey(row.ownedKey)) continue;
        owned(i) = Saves::getBool(row.ownedKey);
        setInteractable(at(skills, i), false);
        showOwned(i);
        showStats(i);
    }
}

void BrannokUpgradeSystem::showOwned(int i) {
    // The last row of a line opens nothing; without this test, owning row 2 would enable the first
    // stab skill. A row that is not last has a successor with a lock, so the lock index here is
    // never -1.
    if (!lastOfLine(i)) {
        setInteractable(at(skills, i + 1), true);
        show(at(lockImages, rows[static_cast<size_t>(i + 1)].lock), false);
    }
    if (auto p = at(skillsParticles, i); p.alive()) p->play();
    show(at(completedPurchaseCrystals, i), true);
}

// The form with the store's upgrade is chosen from the store as it is now: that upgrade may have been
// bought since the shop was created.
void BrannokUpgradeSystem::showStats(int i) {
    const Row& row = rows[static_cast<size_t>(i)];
    // The invincible line follows one store upgrade and the three attack lines the other. If the
    // key is missing, the field keeps its present value.
    if (row.line == invincibleLine)
        brannokMSUpgradePurchased = Saves::getBool(SaveKeys::msUpgradePurchased, brannokMSUpgradePurchased);
    else
        brannokADUpgradePurchased = Saves::getBool(SaveKeys::adUpgradePurchased, brannokADUpgradePurchased);
    const bool withStore = row.line == invincibleLine ? brannokMSUpgradePurchased : brannokADUpgradePurchased;
    // Ordered by Row::line, like headlines.
    const std::array<const Handle<engine::Text>*, 4> stats = {&slashCutStatsText, &stabStatsText,
                                                              &swordOfStarsStatsText, &invincibleStatsText};
    setText(*stats[static_cast<size_t>(row.line)], withStore ? row.statsWithStoreUpgrade : row.stats);
}

// Fills the buying panel for row i. The description written here is also the only record of what
// is selected, which buy reads back through selected.
void BrannokUpgradeSystem::select(int i) {
    const Row& row = rows[static_cast<size_t>(i)];
    GameCalls::show(buyingScreenPanel, true);
    GameCalls::playUISound(UISounds::close);
    setText(buyingScreenText, row.description);
    setText(spAmountText, row.soulText);
    setText(gpAmountText, std::to_string(row.gold) + " GP");
    setText(headlineText, headlines[static_cast<size_t>(row.line)]);
    // A line without an image in the scene's list leaves the previous sprite in place.
    if (skillDisplayImageHolder.alive() && static_cast<size_t>(row.line) < skillDisplayImages.size())
        skillDisplayImageHolder->sprite = skillDisplayImages[static_cast<size_t>(row.line)];
    // A total equal to the price is enough: 350 saved Soul Points enable the button for row 1. The
    // buttons are only a hint, as buy tests the price again.
    setInteractable(buySPButton, Saves::getInt(SaveKeys::soulPointsTotal, 0) >= row.soul);
    setInteractable(buyGPButton, Saves::getInt(SaveKeys::goldPointsTotal, 0) >= row.gold);
}

// Needs an exact match of the whole text, so any change to the description between select and buy
// gives -1 and nothing is bought. A dead text handle gives -1 too.
int BrannokUpgradeSystem::selected() const {
    if (!buyingScreenText.alive()) return -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].description == buyingScreenText->text) return static_cast<int>(i);
    return -1;
}

// Every test that can refuse comes before the first change, so a refused purchase leaves no trace.
// Example: with 600 Soul Points, row 1 costs 350 and leaves 250, provided row 0 is owned.
void BrannokUpgradeSystem::buy(Currency currency) {
    const int i = selected();
    if (i < 0) return;
    const Row& row = rows[static_cast<size_t>(i)];
    const int price = currency == Currency::Soul ? row.soul : row.gold;
    const std::string_view key = totalKey(currency);
    if (Saves::getInt(key, 0) < price) return;
    // A row with a lock is never the first of its line, so i - 1 is the upgrade that must be owned
    // before it.
    if (row.lock >= 0 && !owned(i - 1)) return;
    // Owned already: one purchase only, whatever the buttons show.
    if (owned(i) || !heroReadyFor(row.effect) || !Saves::canSave()) return;

    // The field is set ahead of the save, so from here on another buy of this row stops at the
    // owned test.
    owned(i) = true;
    GameCalls::playUISound(UISounds::purchase);
    // The payment, the hero's new value and the flag land together or not at all.
    Saves::transaction([&] {
        Saves::addToInt(key, -price);
        applyEffect(row.effect);
        Saves::setBool(row.ownedKey, true);
    });
    // Both currencies are switched off, whichever one paid, because the upgrade is sold once.
    setInteractable(buySPButton, false);
    setInteractable(buyGPButton, false);
    setInteractable(at(skills, i), false);
    showOwned(i);
    // Read back after the transaction, so the field and the header show the saved total and not a
    // separately computed one.
    const int total = Saves::getInt(key, 0);
    (currency == Currency::Soul ? soulPoints : goldPoints) = total;
    CollectiblesController::showTotal(currency, total);
    showStats(i);
    // Only the price texts change. The description stays, so selected still finds this row, and
    // the owned test in buy turns a further click away.
    setText(spAmountText, purchasedLabel);
    setText(gpAmountText, purchasedLabel);
}

// This method and the ten like it below pass a fixed row index, which must be changed along with
// the table if rows are moved or inserted.
void BrannokUpgradeSystem::slashCut1Func() {
    select(0);
}
void BrannokUpgradeSystem::slashCut2Func() {
    select(1);
}
void BrannokUpgradeSystem::slashCut3Func() {
    select(2);
}
void BrannokUpgradeSystem::stab1Func() {
    select(3);
}
void BrannokUpgradeSystem::stab2Func() {
    select(4);
}
void BrannokUpgradeSystem::stab3Func() {
    select(5);
}
void BrannokUpgradeSystem::swordOfStars1Func() {
    select(6);
}
void BrannokUpgradeSystem::swordOfStars2Func() {
    select(7);
}
void BrannokUpgradeSystem::swordOfStars3Func() {
    select(8);
}
void BrannokUpgradeSystem::invincible1Func() {
    select(9);
}
void BrannokUpgradeSystem::invincible2Func() {
    select(10);
}
void BrannokUpgradeSystem::buyButtonSPFunc() {
    buy(Currency::Soul);
}
void BrannokUpgradeSystem::buyButtonGPFunc() {
    buy(Currency::Gold);
}

// Both buttons are enabled again whatever the totals are; the next select sets them by price.
void BrannokUpgradeSystem::closeButton() {
    GameCalls::show(buyingScreenPanel, false);
    GameCalls::playUISound(UISounds::open);
    setInteractable(buySPButton, true);
    setInteractable(buyGPButton, true);
}

// The names are plain strings, so renaming a member in C++ does not change the name registered
// here.
void BrannokUpgradeSystem::reflect(engine::Reflector<BrannokUpgradeSystem>& r) {
    using B = BrannokUpgradeSystem;
    r.field("skills", &B::skills)
        .field("skillDisplayImages", &B::skillDisplayImages)
        .sprite()
        .field("skillDisplayImageHolder", &B::skillDisplayImageHolder)
        .field("lockImages", &B::lockImages)
        .field("completedPurchaseCrystals", &B::completedPurchaseCrystals)
        .field("slashCut1", &B::slashCut1)
        .field("slashCut2", &B::slashCut2)
        .field("slashCut3", &B::slashCut3)
        .field("stab1", &B::stab1)
        .field("stab2", &B::stab2)
        .field("stab3", &B::stab3)
        .field("swordOfStars1", &B::swordOfStars1)
        .field("swordOfStars2", &B::swordOfStars2)
        .field("swordOfStars3", &B::swordOfStars3)
        .field("invincible1", &B::invincible1)
        .field("invincible2", &B::invincible2)
        .field("buyingScreenText", &B::buyingScreenText)
        .field("spAmountText", &B::spAmountText)
        .field("gpAmountText", &B::gpAmountText)
        .field("headlineText", &B::headlineText)
        .field("slashCutStatsText", &B::slashCutStatsText)
        .field("stabStatsText", &B::stabStatsText)
        .field("swordOfStarsStatsText", &B::swordOfStarsStatsText)
        .field("invincibleStatsText", &B::invincibleStatsText)
        .field("buyingScreenPanel", &B::buyingScreenPanel)
        .field("buySPButton", &B::buySPButton)
        .field("buyGPButton", &B::buyGPButton)
        .field("soulPoints", &B::soulPoints)
        .field("goldPoints", &B::goldPoints)
        .field("skillsParticles", &B::skillsParticles)
        .field("brannokADUpgradePurchased", &B::brannokADUpgradePurchased)
        .field("brannokMSUpgradePurchased", &B::brannokMSUpgradePurchased)
        .method("slashCut1Func", &B::slashCut1Func)
        .method("slashCut2Func", &B::slashCut2Func)
        .method("slashCut3Func", &B::slashCut3Func)
        .method("stab1Func", &B::stab1Func)
        .method("stab2Func", &B::stab2Func)
        .method("stab3Func", &B::stab3Func)
        .method("swordOfStars1Func", &B::swordOfStars1Func)
        .method("swordOfStars2Func", &B::swordOfStars2Func)
        .method("swordOfStars3Func", &B::swordOfStars3Func)
        .method("invincible1Func", &B::invincible1Func)
        .method("invincible2Func", &B::invincible2Func)
        .method("buyButtonSPFunc", &B::buyButtonSPFunc)
        .method("buyButtonGPFunc", &B::buyButtonGPFunc)
        .method("closeButton", &B::closeButton);
}

} // namespace game
