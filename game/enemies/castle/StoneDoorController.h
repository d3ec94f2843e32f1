#pragma once
#include "game/GameTypes.h"

namespace game {

// The two stone doors of the castle: once the hero has touched a castle checkpoint they slide down to their
// ground points and stay there.
class StoneDoorController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(StoneDoorController, engine::Behaviour)
  public:
    static inline Published<StoneDoorController> instanceStoneDoorController;

    Handle<Object> stoneDoor0;
    Handle<Object> stoneDoor1;
    Handle<Object> groundPoint0;
    Handle<Object> groundPoint1;
    float moveSpeed = 13;
    bool stoneDoorActivated = false;

    void awake() override;
    void update() override;
    void checkpointHit();
    void activateStoneDoor();

    static void reflect(engine::Reflector<StoneDoorController>& r);
};

} // namespace game
