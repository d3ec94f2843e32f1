#pragma once
#include "game/GameTypes.h"

namespace game {

// Falling leaves, wrapped back to their start once below their finish.
class HumanLeaves : public engine::Behaviour {
    ENGINE_BEHAVIOUR(HumanLeaves, engine::Behaviour)
  public:
    float moveSpeed = 0.5f;
    Handle<Object> startPosition, finishPosition;

    void update() override;

    static void reflect(engine::Reflector<HumanLeaves>& r);
};

} // namespace game
