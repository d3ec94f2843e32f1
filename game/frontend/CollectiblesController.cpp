/*
 * Shows the saved currency totals in the header. awake publishes this instance, start fills the
 * texts from the save, and other controllers call the static showTotal after they change a total.
 */
#include "game/frontend/CollectiblesController.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/Saves.h"

namespace game {

ENGINE_REGISTER(CollectiblesController)

void CollectiblesController::awake() {
    instanceCollectiblesController = self<CollectiblesController>();
}

// A missing total leaves the scene's own text.
void CollectiblesController::start() {
    // The two currencies are handled separately, so one missing key does not stop the other from
    // showing.
    if (Saves::hasKey(SaveKeys::soulPointsTotal)) {
        soulPointsTotal = Saves::getInt(SaveKeys::soulPointsTotal);
        if (soulPointsDisplay.alive()) soulPointsDisplay->text = totalText(Currency::Soul, soulPointsTotal);
    }
    if (Saves::hasKey(SaveKeys::goldPointsTotal)) {
        goldPointsTotal = Saves::getInt(SaveKeys::goldPointsTotal);
        if (goldPointsDisplay.alive()) goldPointsDisplay->text = totalText(Currency::Gold, goldPointsTotal);
    }
}

// Changes only the text: it neither saves the total nor updates the total fields, so the caller
// must have saved it already. Without a live header or display it does nothing.
void CollectiblesController::showTotal(Currency currency, int total) {
    const auto& header = instanceCollectiblesController;
    if (!header.alive()) return;
    const auto& display = currency == Currency::Soul ? header->soulPointsDisplay : header->goldPointsDisplay;
    if (display.alive()) display->text = totalText(currency, total);
}

void CollectiblesController::reflect(engine::Reflector<CollectiblesController>& r) {
    r.field("soulPointsDisplay", &CollectiblesController::soulPointsDisplay)
        .field("soulPointsTotal", &CollectiblesController::soulPointsTotal)
        .field("goldPointsDisplay", &CollectiblesController::goldPointsDisplay)
        .field("goldPointsTotal", &CollectiblesController::goldPointsTotal);
}

} // namespace game
