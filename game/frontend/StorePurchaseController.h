/*
 * Declares the component behind the exchange buttons: the four Purchase methods share one private
 * routine, and the close methods hide the panels it opens.
 */
#pragma once
#include "game/GameTypes.h"

namespace game {

// The gold exchanges: four packs of Soul Points bought with Gold Points.
class StorePurchaseController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(StorePurchaseController, engine::Behaviour)
  public:
    static inline Published<StorePurchaseController> instanceStorePurchaseController;

    // Copies of the saved totals, refreshed in awake and after a completed exchange; the price
    // check does not use them.
    int soulPoints = 0, goldPoints = 0;
    Handle<Object> notEnoughGoldPanel;
    Handle<Object> purchaseCompeletedPanel;
    Handle<engine::Text> purchaseCompeletedText;
    Handle<engine::AudioSource> purchaseCompletedSFX, purchaseFailedSFX;

    void awake() override;

    void PurchaseSoulPointsPack150WithGold();
    void PurchaseSoulPointsPack500WithGold();
    void PurchaseSoulPointsPack2000WithGold();
    void PurchaseSoulPointsPack5000WithGold();
    void closeNotEnoughGoldPanel();
    void closePurchaseCompletedPanel();

    static void reflect(engine::Reflector<StorePurchaseController>& r);

  private:
    // pack runs from 0 (150 Soul Points) to 3 (5000 Soul Points).
    void exchange(int pack);
};

} // namespace game
