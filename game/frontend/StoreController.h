#pragma once
#include "game/GameTypes.h"
#include "game/frontend/Currency.h"

namespace game {

// The store: three one-time upgrades of the hero (health, damage, run speed), each for Soul or Gold Points,
// and the panels of the skill shop and the gold exchanges.
class StoreController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(StoreController, engine::Behaviour)
  public:
    static inline Published<StoreController> instanceStoreController;

    Handle<Object> brannokSkillTreePanel;
    Handle<Object> spBuyingOptionsPanel;
    int soulPoints = 0, goldPoints = 0;
    bool brannokHPUpgrade = false, brannokADUpgrade = false, brannokMSUpgrade = false;
    Handle<engine::Text> brannokHpUpgradePurchasedTextSP, brannokHpUpgradePurchasedTextGP;
    Handle<engine::Text> brannokAdUpgradePurchasedTextSP, brannokAdUpgradePurchasedTextGP;
    Handle<engine::Text> brannokMsUpgradePurchasedTextSP, brannokMsUpgradePurchasedTextGP;
    Handle<engine::Button> buyBrannokHPButtonSP, buyBrannokHPButtonGP;
    Handle<engine::Button> buyBrannokADButtonSP, buyBrannokADButtonGP;
    Handle<engine::Button> buyBrannokMSButtonSP, buyBrannokMSButtonGP;

    void awake() override;
    void start() override;
    void update() override;

    void buyBrannokHPUpgradeSP();
    void buyBrannokADUpgradeSP();
    void buyBrannokMSUpgradeSP();
    void buyBrannokHPUpgradeGP();
    void buyBrannokADUpgradeGP();
    void buyBrannokMSUpgradeGP();
    void openBrannokSkillTree();
    void closeBrannokSkillTree();
    void openSPBuyingOptions();
    void closeSPBuyingOptions();

    static void reflect(engine::Reflector<StoreController>& r);

  private:
    enum class Upgrade { Health, Damage, Speed };
    struct Slot; // one upgrade's flag, price and widgets
    Slot slot(Upgrade u);
    void buy(Upgrade u, Currency currency);
    void readTotals();
};

} // namespace game
