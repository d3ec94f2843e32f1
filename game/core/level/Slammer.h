#pragma once
#include "game/GameTypes.h"

namespace game {

// A slammer: falls when the hero comes near its target, holds a second on the ground, rises, and is ready
// again.
class Slammer : public engine::Behaviour {
    ENGINE_BEHAVIOUR(Slammer, engine::Behaviour)
  public:
    Handle<Object> theSlammer, slammerTarget;
    Vec2 startPoint;
    float slamSpeed = 4.2f;
    float waitAfterSlam = 1;
    float resetSpeed = 2;
    float waitCounter = 0;
    bool slamming = false, resetting = false;

    void start() override;
    void update() override;

    static void reflect(engine::Reflector<Slammer>& r);
};

} // namespace game
