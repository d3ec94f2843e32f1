#pragma once
#include "game/GameTypes.h"

namespace game {

// Follows the hero horizontally, clamps the height and scrolls the six background layers.
class CameraController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CameraController, engine::Behaviour)
  public:
    static inline Published<CameraController> instance;

    Handle<Object> target;
    Handle<Object> skyBackground, mountainsBackground, pineTreesBG, pineTreesBG1, pineTreesBG2, pineTreesFG;
    float minHeight = -1;
    float maxHeight = 5;
    float lastXPos = 0;
    bool stopFollow = false;

    void awake() override;
    void lateUpdate() override;

    static void reflect(engine::Reflector<CameraController>& r);
};

} // namespace game
