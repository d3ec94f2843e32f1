/*
 * Trades saved Gold Points for Soul Points at four fixed rates and shows the outcome. Each public
 * Purchase method passes a row number to exchange, which checks the saved balance, moves both
 * totals in one transaction and then refreshes the fields, the displayed totals and the completed
 * panel. The save is the source of truth, and the two point fields are only copies of it. A
 * refused trade leaves both totals as they were and plays the failure sound.
 */
#include "game/frontend/StorePurchaseController.h"

#include <array>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/GameCalls.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/frontend/Advertising.h"
#include "game/frontend/CollectiblesController.h"

namespace game {

ENGINE_REGISTER(StorePurchaseController)

namespace {
using GameCalls::play;
using GameCalls::show;
struct Pack {
    int gold, soul;
    std::string_view completedText;
};
// The Purchase methods pick rows by position, so reordering or inserting a row changes what they
// sell. Each text repeats its soul amount by hand and has to change along with it.
constexpr std::array<Pack, 4> packs = {{
    {5, 150, "Purchase Compeleted! You've bought 150 Soul Points."},
    {15, 500, "Purchase Compeleted! You've bought 500 Soul Points."},
    {50, 2000, "Purchase Compeleted! You've bought 2000 Soul Points."},
    {80, 5000, "Purchase Compeleted! You've bought 5000 Soul Points."},
}};
} // namespace

void StorePurchaseController::awake() {
    instanceStorePurchaseController = self<StorePurchaseController>();
    Advertising::start();
    // A total that was never saved reads as 0.
    soulPoints = Saves::getInt(SaveKeys::soulPointsTotal, 0);
    goldPoints = Saves::getInt(SaveKeys::goldPointsTotal, 0);
}

void StorePurchaseController::exchange(int index) {
    // index must be 0 to 3, a row of packs.
    const Pack& pack = packs[static_cast<size_t>(index)];
    // Reads the save, not goldPoints, so a change made elsewhere since awake counts. An exact
    // balance is enough: with 15 gold, pack 1 costs 15 and leaves 0.
    if (Saves::getInt(SaveKeys::goldPointsTotal, 0) < pack.gold) {
        show(notEnoughGoldPanel, true);
        play(purchaseFailedSFX);
        return;
    }
    // Asked before any points move, so that no trade is announced that could not be kept. Only the
    // sound plays here, as the gold panel would give the wrong reason.
    if (!Saves::canSave()) {
        play(purchaseFailedSFX);
        return;
    }
    // Both totals change together; a tampered total saturates rather than wraps.
    Saves::transaction([&] {
        Saves::addToInt(SaveKeys::goldPointsTotal, -pack.gold);
        Saves::addToInt(SaveKeys::soulPointsTotal, pack.soul);
    });
    // Read back rather than computed, so the fields and the display show what the save now holds,
    // even where a total saturated.
    goldPoints = Saves::getInt(SaveKeys::goldPointsTotal, 0);
    CollectiblesController::showTotal(Currency::Gold, goldPoints);
    soulPoints = Saves::getInt(SaveKeys::soulPointsTotal, 0);
    CollectiblesController::showTotal(Currency::Soul, soulPoints);
    show(purchaseCompeletedPanel, true);
    // By now the trade is done, so a text that is not alive costs only the message.
    if (purchaseCompeletedText.alive()) purchaseCompeletedText->text = std::string(pack.completedText);
    play(purchaseCompletedSFX);
}

void StorePurchaseController::PurchaseSoulPointsPack150WithGold() {
    exchange(0);
}
void StorePurchaseController::PurchaseSoulPointsPack500WithGold() {
    exchange(1);
}
void StorePurchaseController::PurchaseSoulPointsPack2000WithGold() {
    exchange(2);
}
void StorePurchaseController::PurchaseSoulPointsPack5000WithGold() {
    exchange(3);
}

void StorePurchaseController::closeNotEnoughGoldPanel() {
    show(notEnoughGoldPanel, false);
    GameCalls::playUISound(UISounds::close);
}

void StorePurchaseController::closePurchaseCompletedPanel() {
    show(purchaseCompeletedPanel, false);
    GameCalls::playUISound(UISounds::close);
}

void StorePurchaseController::reflect(engine::Reflector<StorePurchaseController>& r) {
    r.field("soulPoints", &StorePurchaseController::soulPoints)
        .field("goldPoints", &StorePurchaseController::goldPoints)
        .field("notEnoughGoldPanel", &StorePurchaseController::notEnoughGoldPanel)
        .field("purchaseCompeletedPanel", &StorePurchaseController::purchaseCompeletedPanel)
        .field("purchaseCompeletedText", &StorePurchaseController::purchaseCompeletedText)
        .field("purchaseCompletedSFX", &StorePurchaseController::purchaseCompletedSFX)
        .field("purchaseFailedSFX", &StorePurchaseController::purchaseFailedSFX)
        .method("PurchaseSoulPointsPack150WithGold",
                &StorePurchaseController::PurchaseSoulPointsPack150WithGold)
        .method("PurchaseSoulPointsPack500WithGold",
                &StorePurchaseController::PurchaseSoulPointsPack500WithGold)
        .method("PurchaseSoulPointsPack2000WithGold",
                &StorePurchaseController::PurchaseSoulPointsPack2000WithGold)
        .method("PurchaseSoulPointsPack5000WithGold",
                &StorePurchaseController::PurchaseSoulPointsPack5000WithGold)
        .method("closeNotEnoughGoldPanel", &StorePurchaseController::closeNotEnoughGoldPanel)
        .method("closePurchaseCompletedPanel", &StorePurchaseController::closePurchaseCompletedPanel);
}

} // namespace game
