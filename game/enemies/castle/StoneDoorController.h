#pragma once
#include "game/GameTypes.h"

namespace game {

// The stone doors of the castle. Only what the castle's checkpoints call so far.
class StoneDoorController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(StoneDoorController, engine::Behaviour)
  public:
    static inline Handle<StoneDoorController> instanceStoneDoorController;

    void awake() override;
    void checkpointHit();

    static void reflect(engine::Reflector<StoneDoorController>& r);
};

} // namespace game
