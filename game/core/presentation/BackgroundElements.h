#pragma once
#include "game/GameTypes.h"

namespace game {

// A background body drifting sideways at a steady speed.
class BackgroundElements : public engine::Behaviour {
    ENGINE_BEHAVIOUR(BackgroundElements, engine::Behaviour)
  public:
    Handle<engine::RigidBody2D> cloudsRB;
    float moveSpeed = 0.2f;

    void start() override;
    void update() override;

    static void reflect(engine::Reflector<BackgroundElements>& r);
};

} // namespace game
