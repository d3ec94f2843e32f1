#pragma once
#include "game/GameTypes.h"

namespace game {

// One of the Grim Reaper's two dive points: it keeps its height and closes in on the boss sideways, so the
// boss sinks toward the lower one and rises to the upper one wherever it is.
class DivePointController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DivePointController, engine::Behaviour)
  public:
    float moveSpeedDivePoint = 10;
    Handle<engine::RigidBody2D> theRBDivePoint;

    void update() override;

    // The unit vector of `v`; (0, 0) for a zero vector, never NaN.
    static Vec2 normalised(Vec2 v);

    static void reflect(engine::Reflector<DivePointController>& r);
};

} // namespace game
