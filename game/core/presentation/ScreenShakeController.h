#pragma once
#include "game/GameTypes.h"

namespace engine {
class CameraRig;
}

namespace game {

// Shakes the view for a while through the camera rig's noise.
class ScreenShakeController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(ScreenShakeController, engine::Behaviour)
  public:
    static inline Published<ScreenShakeController> instanceScreenShakeController;

    Handle<engine::CameraRig> virtualCamera; // the rig on the same object, taken when created
    float shakeTimer = 0;

    void awake() override;
    void update() override;
    void ShakeScreen(float intensity, float time);
    // The rig is on this object: holding it past removal would keep the object alive through itself.
    void releaseReferences() override;

    static void reflect(engine::Reflector<ScreenShakeController>& r);
};

} // namespace game
