#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// A platform travelling a closed loop through its points, in list order.
class MovingPlatform : public engine::Behaviour {
    ENGINE_BEHAVIOUR(MovingPlatform, engine::Behaviour)
  public:
    std::vector<Handle<Object>> points;
    float moveSpeed = 0;
    int currentPoint = 0;
    Handle<Object> platform;

    void update() override;

    static void reflect(engine::Reflector<MovingPlatform>& r);
};

} // namespace game
