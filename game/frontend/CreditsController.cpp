/*
 * Fades the credits in at the start and out again on the way to the main menu. The fade methods
 * only set flags; update passes them to ScreenFader::step, which works on the image.
 */
#include "game/frontend/CreditsController.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/presentation/ScreenFader.h"
#include "game/frontend/SceneIndex.h"

namespace game {

ENGINE_REGISTER(CreditsController)

namespace {
constexpr float leaveWait = 2;
}

void CreditsController::start() {
    FadeFromBlack();
}

void CreditsController::update() {
    ScreenFader::step(fadeScreen, fadeSpeed, shouldFadeToBlack, shouldFadeFromBlack);
}

// The two flags are set as a pair, so asking for one direction cancels the other.
void CreditsController::FadeToBlack() {
    shouldFadeToBlack = true;
    shouldFadeFromBlack = false;
}

void CreditsController::FadeFromBlack() {
    shouldFadeToBlack = false;
    shouldFadeFromBlack = true;
}

void CreditsController::toMainMenu() {
    startRoutine(toMainMenuCo());
}

// Loading waits for leaveWait, not for the end of the fade, so a lower fadeSpeed may need a longer
// wait.
Routine CreditsController::toMainMenuCo() {
    engine::Time::setTimeScale(1);
    FadeToBlack();
    co_await engine::wait(leaveWait);
    engine::Engine::current()->scenes().loadScene(SceneIndex::mainMenu);
}

void CreditsController::reflect(engine::Reflector<CreditsController>& r) {
    r.field("fadeScreen", &CreditsController::fadeScreen)
        .field("fadeSpeed", &CreditsController::fadeSpeed)
        .field("shouldFadeToBlack", &CreditsController::shouldFadeToBlack)
        .field("shouldFadeFromBlack", &CreditsController::shouldFadeFromBlack)
        .method("FadeToBlack", &CreditsController::FadeToBlack)
        .method("FadeFromBlack", &CreditsController::FadeFromBlack)
        .method("toMainMenu", &CreditsController::toMainMenu);
}

} // namespace game
