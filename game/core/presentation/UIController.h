#pragma once
#include <array>

#include "game/GameTypes.h"
#include "game/core/presentation/NumberText.h"

namespace game {

// The level's heads-up display and its screen fader.
class UIController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(UIController, engine::Behaviour)
  public:
    static inline Published<UIController> instance;

    Handle<engine::Text> gemText;
    Handle<engine::Text> soulPointsTotal;
    Handle<engine::Text> chestsCollected;
    Handle<engine::Text> mobsInLevel;
    Handle<engine::Text> endLevelEnemiesKilledTotal;
    Handle<engine::Text> endLevelChestsCollectedTotal;
    Handle<engine::Image> fadeScreen;
    float fadeSpeed = 1;
    bool shouldFadeToBlack = false;
    bool shouldFadeFromBlack = false;
    Handle<engine::Image> levelObjectivesPanel;

    void awake() override;
    void start() override;
    void update() override;

    void FadeToBlack();
    void FadeFromBlack();
    void UpdateSoulPointsCount();
    void openObjectivesPanel();
    void closeObjectivesPanel();
    void toMainMenu();
    void toMapMenu();
    void toStoreMenu();
    void toCharactersMenu();

    static void reflect(engine::Reflector<UIController>& r);

  private:
    // The four navigation buttons: leave the pause, fade out quickly, and load the menu a second later.
    Routine navigateCo(int buildIndex);

    std::array<NumberText, 5> hud_; // the counts update() shows
};

} // namespace game
