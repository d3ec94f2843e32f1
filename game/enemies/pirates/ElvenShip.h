#pragma once
#include "game/GameTypes.h"

namespace game {

// A ship far out at sea: it sails along its own right axis and starts over once past its finish.
class ElvenShip : public engine::Behaviour {
    ENGINE_BEHAVIOUR(ElvenShip, engine::Behaviour)
  public:
    static constexpr float moveSpeed = 0.3f;
    Vec2 startPosition;
    Vec2 finishPosition;

    void update() override;

    static void reflect(engine::Reflector<ElvenShip>& r);
};

} // namespace game
