/*
 * Turns button presses into scene changes and runs the pause menu. Most navigation buttons build a
 * routine that fires a button animation, fades to black, waits and loads a scene by build index;
 * leaveWith starts that routine and lifts any pause around it. Pausing and unpausing mirror each
 * other over the static pause flag, the time scale, the pause panel, the attack buttons and the
 * looping skill sound.
 */
#include "game/frontend/MenuButtons.h"

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/GameCalls.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/Sounds.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/frontend/MenuFadeScreenController.h"
#include "game/frontend/SceneIndex.h"

namespace game {

ENGINE_REGISTER(MenuButtons)

namespace {
constexpr float mainMenuWait = 0.3f;
constexpr float creditsWait = 0.5f;

void loadScene(int index) {
    engine::Engine::current()->scenes().loadScene(index);
}

// Reads the hero's remaining ultimate counter; in a scene without a live health controller the
// answer is false, so pausing there leaves the loop sound alone.
bool invincibleRunning() {
    const auto& health = PlayerHealthController::instance;
    return health.alive() && health->ultimateCounter > 0;
}

void fadeToBlack() {
    MenuFadeScreenController::instanceMenuFadeScreenController.call(&MenuFadeScreenController::FadeToBlack);
}
} // namespace

// isPaused is static and outlives the scene, so a scene left while paused would otherwise hand its
// pause on to the next one.
void MenuButtons::awake() {
    instanceMenuButtons = self<MenuButtons>();
    isPaused = false;
}

// Without a saved key the field keeps the value it already has, false by default, which leads to
// the intro.
void MenuButtons::start() {
    if (Saves::hasKey(SaveKeys::checkIntroScene)) checkIntroScene = Saves::getBool(SaveKeys::checkIntroScene);
}

// The shared body of the plain navigation routines. A null trigger skips the button animation, as
// the main menu and credits routines do. The fade runs in its own controller, so the scene loads
// when the wait is over, whether or not full black has been reached.
Routine MenuButtons::navigateCo(const char* trigger, float seconds, int scene) {
    if (trigger && anim.alive()) anim->setTrigger(trigger);
    fadeToBlack();
    co_await engine::wait(seconds);
    loadScene(scene);
}

void MenuButtons::leaveWith(Routine sequence) {
    startRoutine(std::move(sequence));
    // The routine's wait counts scaled time, so with the scale left at 0 by the pause menu it
    // would never end and the scene would never load.
    engine::Time::setTimeScale(1);
    GameCalls::playUISound(UISounds::open);
    isPaused = false;
}

Routine MenuButtons::fadeScreenToMainMenu() {
    return navigateCo(nullptr, mainMenuWait, SceneIndex::mainMenu);
}

Routine MenuButtons::waitForStartButton() {
    const bool introSeen = checkIntroScene; // as it was when the button was pressed
    if (anim.alive()) anim->setTrigger("startButtonAnim");
    fadeToBlack();
    co_await engine::wait(waitForAnim);
    // On the first press introSeen is false: the flag is saved and scene 8, the first intro scene,
    // loads. On a later press it is true and scene 1, the map, loads at once after the wait.
    if (introSeen) {
        loadScene(SceneIndex::mapMenu);
        co_return;
    }
    checkIntroScene = true;
    // Saved just before the intro loads, so the next MenuButtons to start reads it and goes to the
    // map instead.
    Saves::setBool(SaveKeys::checkIntroScene, true);
    loadScene(SceneIndex::firstIntroScene);
}

Routine MenuButtons::waitForSettingsButton() {
    return navigateCo("settingsButtonAnim", waitForAnim, SceneIndex::settings);
}
Routine MenuButtons::waitForStoreButton() {
    return navigateCo("storeButtonAnim", waitForAnim, SceneIndex::store);
}
Routine MenuButtons::waitForCharactersButton() {
    return navigateCo("charactersButtonAnim", waitForAnim, SceneIndex::characters);
}
Routine MenuButtons::waitForBrannokButton() {
    return navigateCo("brannokButtonAnim", waitForAnim, SceneIndex::brannokCharacter);
}
Routine MenuButtons::waitForPelethornButton() {
    return navigateCo("pelethornButtonAnim", waitForAnim, SceneIndex::pelethornCharacter);
}
Routine MenuButtons::waitForAnorielButton() {
    return navigateCo("anorielButtonAnim", waitForAnim, SceneIndex::anorielCharacter);
}
Routine MenuButtons::toCreditsMenuCO() {
    return navigateCo(nullptr, creditsWait, SceneIndex::credits);
}

void MenuButtons::toMainMenu() {
    leaveWith(fadeScreenToMainMenu());
}
void MenuButtons::toMapMenu() {
    leaveWith(waitForStartButton());
}
void MenuButtons::toSettingsMenu() {
    leaveWith(waitForSettingsButton());
}
void MenuButtons::toStoreMenu() {
    leaveWith(waitForStoreButton());
}
void MenuButtons::toCharactersMenu() {
    leaveWith(waitForCharactersButton());
}
void MenuButtons::toCBSMBrannok() {
    leaveWith(waitForBrannokButton());
}
void MenuButtons::toCBSMPelethorn() {
    leaveWith(waitForPelethornButton());
}
void MenuButtons::toCBSMAnoriel() {
    leaveWith(waitForAnorielButton());
}
void MenuButtons::toCreditsMenu() {
    leaveWith(toCreditsMenuCO());
}

// Loads straight away, with no fade, animation or wait, so it does not go through leaveWith and
// repeats its unpausing steps here.
void MenuButtons::toTestScene() {
    loadScene(SceneIndex::firstIntroScene);
    engine::Time::setTimeScale(1);
    GameCalls::playUISound(UISounds::open);
    isPaused = false;
}

// Each handle is checked first, because menu scenes may have no attack buttons assigned.
void MenuButtons::setAttackButtonsInteractable(bool on) {
    for (const auto* b : {&attack1B, &attack2B, &attack3B})
        if (b->alive()) (*b)->interactable = on;
}

void MenuButtons::gamePaused() {
    isPaused = true;
    GameCalls::playUISound(UISounds::open);
    GameCalls::show(pauseMenu, true);
    // Stops scaled time, which also holds any running fade or navigation wait until the scale
    // returns to 1.
    engine::Time::setTimeScale(0);
    setAttackButtonsInteractable(false);
    // The skill's loop must not run on through the pause.
    if (invincibleRunning()) GameCalls::stopSound(Sounds::invincibleLoop);
}

void MenuButtons::gameUnpaused() {
    isPaused = false;
    GameCalls::playUISound(UISounds::close);
    GameCalls::show(pauseMenu, false);
    engine::Time::setTimeScale(1);
    setAttackButtonsInteractable(true);
    // Pausing stopped the loop, so it is started again here, but only while the skill still has
    // time left on its counter.
    if (invincibleRunning()) GameCalls::playSound(Sounds::invincibleLoop);
}

// isPaused is static and has no pointer to member, so it is exposed through a getter instead of as
// a field.
void MenuButtons::reflect(engine::Reflector<MenuButtons>& r) {
    r.field("attack1B", &MenuButtons::attack1B)
        .field("attack2B", &MenuButtons::attack2B)
        .field("attack3B", &MenuButtons::attack3B)
        .field("ultiB", &MenuButtons::ultiB)
        .field("anim", &MenuButtons::anim)
        .field("waitForAnim", &MenuButtons::waitForAnim)
        .property("isPaused", [](const MenuButtons&) { return MenuButtons::isPaused; })
        .field("pauseMenu", &MenuButtons::pauseMenu)
        .field("checkIntroScene", &MenuButtons::checkIntroScene)
        .method("toMainMenu", &MenuButtons::toMainMenu)
        .method("toMapMenu", &MenuButtons::toMapMenu)
        .method("toSettingsMenu", &MenuButtons::toSettingsMenu)
        .method("toStoreMenu", &MenuButtons::toStoreMenu)
        .method("toCharactersMenu", &MenuButtons::toCharactersMenu)
        .method("toCBSMBrannok", &MenuButtons::toCBSMBrannok)
        .method("toCBSMPelethorn", &MenuButtons::toCBSMPelethorn)
        .method("toCBSMAnoriel", &MenuButtons::toCBSMAnoriel)
        .method("toCreditsMenu", &MenuButtons::toCreditsMenu)
        .method("toTestScene", &MenuButtons::toTestScene)
        .method("gamePaused", &MenuButtons::gamePaused)
        .method("gameUnpaused", &MenuButtons::gameUnpaused);
}

} // namespace game
