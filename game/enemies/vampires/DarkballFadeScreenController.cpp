#include "game/enemies/vampires/DarkballFadeScreenController.h"

#include "engine/core/Reflect.h"
#include "engine/ui/Image.h"
#include "game/core/presentation/ScreenFader.h"
#include "game/enemies/base/EnemyReach.h"

namespace game {

ENGINE_REGISTER(DarkballFadeScreenController)

namespace {
constexpr float kDarkSeconds = 2;
} // namespace

// Starts no fade of its own: the level's fader brings the scene in.
void DarkballFadeScreenController::start() {
    instanceDarkballFadeScreenController = self<DarkballFadeScreenController>();
}

void DarkballFadeScreenController::update() {
    ScreenFader::step(fadeScreen, fadeSpeed, shouldFadeToBlack, shouldFadeFromBlack);
}

void DarkballFadeScreenController::FadeToBlack() {
    shouldFadeToBlack = true;
    shouldFadeFromBlack = false;
}

void DarkballFadeScreenController::FadeFromBlack() {
    shouldFadeToBlack = false;
    shouldFadeFromBlack = true;
}

Routine DarkballFadeScreenController::darkenTheScreenCO() {
    if (!EnemyReach::heroOpen()) co_return;
    FadeToBlack();
    co_await engine::wait(kDarkSeconds);
    FadeFromBlack();
}

void DarkballFadeScreenController::darkenTheScreenFunc() {
    startRoutine(darkenTheScreenCO());
}

void DarkballFadeScreenController::reflect(engine::Reflector<DarkballFadeScreenController>& r) {
    using C = DarkballFadeScreenController;
    r.field("fadeScreen", &C::fadeScreen)
        .field("fadeSpeed", &C::fadeSpeed)
        .field("shouldFadeToBlack", &C::shouldFadeToBlack)
        .field("shouldFadeFromBlack", &C::shouldFadeFromBlack)
        .method("FadeToBlack", &C::FadeToBlack)
        .method("FadeFromBlack", &C::FadeFromBlack)
        .method("darkenTheScreenCO", &C::darkenTheScreenCO)
        .method("darkenTheScreenFunc", &C::darkenTheScreenFunc);
}

} // namespace game
