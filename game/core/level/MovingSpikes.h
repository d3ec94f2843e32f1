#pragma once
#include "game/GameTypes.h"

namespace game {

// A spike trap: stabs out, holds 3 seconds, draws back, rests 3 seconds, and again.
class MovingSpikes : public engine::Behaviour {
    ENGINE_BEHAVIOUR(MovingSpikes, engine::Behaviour)
  public:
    Handle<Object> theSpike, spikeTarget;
    Vec2 startPoint;
    float spikeSpeed = 0;
    float waitAfterSpike = 3;
    float waitForSpike = 0;
    float resetSpeed = 5;
    bool spike = false, resetting = false;

    void start() override;
    void fixedUpdate() override;

    static void reflect(engine::Reflector<MovingSpikes>& r);

  private:
    // Moves toward `goal` and, once the spike stands on it, counts the hold down; true when the hold is over.
    bool moveAndHold(Vec2 goal, float speed, float dt);
};

} // namespace game
