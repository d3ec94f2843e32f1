#pragma once
#include "game/GameTypes.h"

namespace game {

// Navigation buttons of the menus and the pause menu of the levels; owns the pause flag the hero reads.
class MenuButtons : public engine::Behaviour {
    ENGINE_BEHAVIOUR(MenuButtons, engine::Behaviour)
  public:
    static inline Published<MenuButtons> instanceMenuButtons;
    // The pause flag of the MenuButtons created last (each new one starts unpaused).
    static inline bool isPaused = false;

    Handle<engine::Button> attack1B, attack2B, attack3B;
    Handle<engine::Button> ultiB;
    Handle<engine::Animator> anim;
    float waitForAnim = 0.3f;
    Handle<Object> pauseMenu;
    bool checkIntroScene = false;

    void awake() override;
    void start() override;

    // Navigation buttons.
    void toMainMenu();
    void toMapMenu();
    void toSettingsMenu();
    void toStoreMenu();
    void toCharactersMenu();
    void toCBSMBrannok();
    void toCBSMPelethorn();
    void toCBSMAnoriel();
    void toCreditsMenu();
    void toTestScene();
    Routine fadeScreenToMainMenu();
    Routine waitForStartButton();
    Routine waitForSettingsButton();
    Routine waitForStoreButton();
    Routine waitForCharactersButton();
    Routine waitForBrannokButton();
    Routine waitForPelethornButton();
    Routine waitForAnorielButton();
    Routine toCreditsMenuCO();

    // Pause menu of a level.
    void gamePaused();
    void gameUnpaused();

    static void reflect(engine::Reflector<MenuButtons>& r);

  private:
    // Sets the button's trigger, fades to black, waits (scaled) and loads the scene.
    Routine navigateCo(const char* trigger, float seconds, int scene);
    // Starts a navigation sequence and leaves the pause: time scale 1, the open click, unpaused.
    void leaveWith(Routine sequence);
    void setAttackButtonsInteractable(bool on);
};

} // namespace game
