/*
 * Runs one scene's fades and narration. start() begins the fade in and the narration routine, and
 * the button methods only set flags. update() hands the two fade flags to ScreenFader::step each
 * frame and loads a scene when that returns true, choosing it by changeToMapMenu at that moment.
 */
#include "game/frontend/IntroScenesController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/presentation/ScreenFader.h"
#include "game/frontend/SceneIndex.h"

namespace game {

ENGINE_REGISTER(IntroScenesController)

namespace {
constexpr float narrationDelay = 2;
}

void IntroScenesController::start() {
    // The flag is a reflected field and may start out true; left so, the routine would skip the
    // narration.
    checkVoiceActing = false;
    FadeFromBlack();
    startRoutine(introScriptVoiceActingCO());
}

void IntroScenesController::update() {
    if (!ScreenFader::step(fadeScreen, fadeSpeed, shouldFadeToBlack, shouldFadeFromBlack)) return;
    auto& scenes = engine::Engine::current()->scenes();
    // The next scene is the next build index, 3 after 2, so the intro scenes must be numbered in
    // playing order.
    if (changeToMapMenu)
        scenes.loadScene(SceneIndex::mapMenu);
    else
        scenes.loadScene(scenes.activeSceneIndex() + 1);
}

void IntroScenesController::FadeToBlack() {
    shouldFadeToBlack = true;
    shouldFadeFromBlack = false;
}

void IntroScenesController::FadeFromBlack() {
    shouldFadeToBlack = false;
    shouldFadeFromBlack = true;
}

Routine IntroScenesController::introScriptVoiceActingCO() {
    co_await engine::wait(narrationDelay);
    // Tested after the wait: if two routines overlap, the first to wake plays and the second
    // leaves.
    if (checkVoiceActing) co_return;
    if (introScriptVoiceActing.alive()) introScriptVoiceActing->play();
    checkVoiceActing = true;
}

void IntroScenesController::introScriptVoiceActingFUNC() {
    startRoutine(introScriptVoiceActingCO());
}

void IntroScenesController::passToNextScene() {
    FadeToBlack();
}

void IntroScenesController::toMapMenuButton() {
    // Read only when the fade ends, so a press during a fade towards the next scene still
    // redirects it to the map.
    changeToMapMenu = true;
    FadeToBlack();
}

void IntroScenesController::reflect(engine::Reflector<IntroScenesController>& r) {
    r.field("fadeScreen", &IntroScenesController::fadeScreen)
        .field("fadeSpeed", &IntroScenesController::fadeSpeed)
        .field("shouldFadeToBlack", &IntroScenesController::shouldFadeToBlack)
        .field("shouldFadeFromBlack", &IntroScenesController::shouldFadeFromBlack)
        .field("changeToMapMenu", &IntroScenesController::changeToMapMenu)
        .field("introScriptVoiceActing", &IntroScenesController::introScriptVoiceActing)
        .field("checkVoiceActing", &IntroScenesController::checkVoiceActing)
        .method("FadeToBlack", &IntroScenesController::FadeToBlack)
        .method("FadeFromBlack", &IntroScenesController::FadeFromBlack)
        .method("passToNextScene", &IntroScenesController::passToNextScene)
        .method("toMapMenuButton", &IntroScenesController::toMapMenuButton)
        .method("introScriptVoiceActingFUNC", &IntroScenesController::introScriptVoiceActingFUNC);
}

} // namespace game
