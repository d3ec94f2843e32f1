#pragma once
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/frontend/Currency.h"

namespace game {

// The skill upgrade shop, a panel of the store: eleven one-time upgrades in four lines (Slash & Cut, Stab,
// Sword of Stars, Invincible), bought in order within a line. Created, it restores the look of every
// upgrade already owned.
class BrannokUpgradeSystem : public engine::Behaviour {
    ENGINE_BEHAVIOUR(BrannokUpgradeSystem, engine::Behaviour)
  public:
    static constexpr int upgradeCount = 11;

    std::vector<Handle<engine::Button>> skills;
    std::vector<std::string> skillDisplayImages;
    Handle<engine::Image> skillDisplayImageHolder;
    std::vector<Handle<engine::Image>> lockImages;
    std::vector<Handle<engine::Image>> completedPurchaseCrystals;
    bool slashCut1 = false, slashCut2 = false, slashCut3 = false;
    bool stab1 = false, stab2 = false, stab3 = false;
    bool swordOfStars1 = false, swordOfStars2 = false, swordOfStars3 = false;
    bool invincible1 = false, invincible2 = false;
    Handle<engine::Text> buyingScreenText;
    Handle<engine::Text> spAmountText, gpAmountText;
    Handle<engine::Text> headlineText;
    Handle<engine::Text> slashCutStatsText, stabStatsText, swordOfStarsStatsText, invincibleStatsText;
    Handle<Object> buyingScreenPanel;
    Handle<engine::Button> buySPButton, buyGPButton;
    int soulPoints = 0, goldPoints = 0;
    std::vector<Handle<engine::ParticleSystem>> skillsParticles;

    void awake() override;

    void slashCut1Func();
    void slashCut2Func();
    void slashCut3Func();
    void stab1Func();
    void stab2Func();
    void stab3Func();
    void swordOfStars1Func();
    void swordOfStars2Func();
    void swordOfStars3Func();
    void invincible1Func();
    void invincible2Func();
    void buyButtonSPFunc();
    void buyButtonGPFunc();
    void closeButton();

    static void reflect(engine::Reflector<BrannokUpgradeSystem>& r);

  private:
    bool brannokADUpgradePurchased = false;
    bool brannokMSUpgradePurchased = false;

    bool& owned(int i);
    void select(int i);
    void buy(Currency currency);
    // The row whose description the buying panel shows, or -1.
    int selected() const;
    // Crystal, particles, the next level opened; the shared part of a purchase and of the restore.
    void showOwned(int i);
    void showStats(int i);
};

} // namespace game
