#include "game/core/presentation/ScreenShakeController.h"

#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/render/CameraRig.h"

namespace game {

ENGINE_REGISTER(ScreenShakeController)

void ScreenShakeController::awake() {
    instanceScreenShakeController = self<ScreenShakeController>();
    virtualCamera = gameObject().getComponent<engine::CameraRig>();
}

// A new shake replaces the running one, strength and length both.
void ScreenShakeController::ShakeScreen(float intensity, float time) {
    if (virtualCamera.alive()) virtualCamera->noiseAmplitude = intensity;
    shakeTimer = time;
}

void ScreenShakeController::update() {
    if (shakeTimer <= 0) return;
    shakeTimer -= engine::Time::deltaTime();
    if (shakeTimer <= 0 && virtualCamera.alive()) virtualCamera->noiseAmplitude = 0;
}

void ScreenShakeController::releaseReferences() {
    virtualCamera.reset();
    Behaviour::releaseReferences();
}

void ScreenShakeController::reflect(engine::Reflector<ScreenShakeController>& r) {
    // The rig is taken from the object, never set by content: shown, not settable.
    r.field("shakeTimer", &ScreenShakeController::shakeTimer)
        .property("virtualCamera", [](const ScreenShakeController& s) { return s.virtualCamera; });
}

} // namespace game
