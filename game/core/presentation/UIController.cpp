/*
 * Drives the heads-up counts, the screen fade and the menu buttons. Each frame update() advances
 * the fade from two flags and a speed, then hands the level's counts to the number texts.
 * FadeToBlack() and FadeFromBlack() just set the flags, so the fade moves only while update()
 * runs. The menu buttons share one routine that sets the speed, starts the fade and loads a scene
 * by its build index.
 */
#include "game/core/presentation/UIController.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameCalls.h"
#include "game/core/Sounds.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/ScreenFader.h"

namespace game {

ENGINE_REGISTER(UIController)

namespace {
using GameCalls::playUISound;
using GameCalls::setText;
// Build indices handed to loadScene(), so they must follow the order of the scenes in the build.
constexpr int kMainMenu = 0, kMapMenu = 1, kStoreMenu = 3, kCharactersMenu = 4;
constexpr float kLeaveFadeSpeed = 3, kArriveFadeSpeed = 0.5f;
} // namespace

void UIController::awake() {
    instance = self<UIController>();
}

void UIController::start() {
    UpdateSoulPointsCount();
    FadeFromBlack();
}

void UIController::update() {
    // Stepped before the level check, so the fade also runs in a scene without a live
    // LevelManager.
    ScreenFader::step(fadeScreen, fadeSpeed, shouldFadeToBlack, shouldFadeFromBlack);
    const auto& level = LevelManager::instance;
    if (!level.alive()) return;
    hud_[0].show(soulPointsTotal, level->soulPointsCollected, " Soul Points Collected");
    hud_[1].show(chestsCollected, level->chestsCollected);
    hud_[2].show(endLevelEnemiesKilledTotal, level->enemiesKilledInLevel);
    hud_[3].show(endLevelChestsCollectedTotal, level->chestsCollected);
    hud_[4].show(mobsInLevel, level->Mobs);
}

void UIController::FadeToBlack() {
    // Both flags are written together, so a call that interrupts the opposite fade leaves one
    // direction requested.
    shouldFadeToBlack = true;
    shouldFadeFromBlack = false;
}

void UIController::FadeFromBlack() {
    shouldFadeToBlack = false;
    shouldFadeFromBlack = true;
}

void UIController::UpdateSoulPointsCount() {
    // Without a live level the text keeps what it last showed.
    if (LevelManager::instance.alive())
        setText(gemText, std::to_string(LevelManager::instance->soulPointsCollected));
}

void UIController::openObjectivesPanel() {
    GameCalls::show(levelObjectivesPanel, true);
    playUISound(UISounds::open);
}

void UIController::closeObjectivesPanel() {
    GameCalls::show(levelObjectivesPanel, false);
    playUISound(UISounds::close);
}

void UIController::toMainMenu() {
    startRoutine(navigateCo(kMainMenu));
}
void UIController::toMapMenu() {
    startRoutine(navigateCo(kMapMenu));
}
void UIController::toStoreMenu() {
    startRoutine(navigateCo(kStoreMenu));
}
void UIController::toCharactersMenu() {
    startRoutine(navigateCo(kCharactersMenu));
}

Routine UIController::navigateCo(int buildIndex) {
    engine::Time::setTimeScale(1); // leaving a pause
    playUISound(UISounds::open);
    fadeSpeed = kLeaveFadeSpeed;
    FadeToBlack();
    co_await engine::wait(1);
    // Changed only after the wait: set any earlier, it would slow the fade-out that update() is
    // still stepping at speed 3.
    fadeSpeed = kArriveFadeSpeed;
    // With no current engine nothing is loaded, and the request to stay black remains set.
    if (engine::Engine* e = engine::Engine::current()) e->scenes().loadScene(buildIndex);
}

void UIController::reflect(engine::Reflector<UIController>& r) {
    r.field("gemText", &UIController::gemText)
        .field("soulPointsTotal", &UIController::soulPointsTotal)
        .field("chestsCollected", &UIController::chestsCollected)
        .field("mobsInLevel", &UIController::mobsInLevel)
        .field("endLevelEnemiesKilledTotal", &UIController::endLevelEnemiesKilledTotal)
        .field("endLevelChestsCollectedTotal", &UIController::endLevelChestsCollectedTotal)
        .field("fadeScreen", &UIController::fadeScreen)
        .field("fadeSpeed", &UIController::fadeSpeed)
        .field("shouldFadeToBlack", &UIController::shouldFadeToBlack)
        .field("shouldFadeFromBlack", &UIController::shouldFadeFromBlack)
        .field("levelObjectivesPanel", &UIController::levelObjectivesPanel)
        .method("FadeToBlack", &UIController::FadeToBlack)
        .method("FadeFromBlack", &UIController::FadeFromBlack)
        .method("openObjectivesPanel", &UIController::openObjectivesPanel)
        .method("closeObjectivesPanel", &UIController::closeObjectivesPanel)
        .method("toMainMenu", &UIController::toMainMenu)
        .method("toMapMenu", &UIController::toMapMenu)
        .method("toStoreMenu", &UIController::toStoreMenu)
        .method("toCharactersMenu", &UIController::toCharactersMenu);
}

} // namespace game
