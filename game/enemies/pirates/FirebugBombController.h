#pragma once
#include "game/GameTypes.h"

namespace game {

// A thrown firebug bomb: aimed once, at where the hero stands on its first frame; its blast goes on after
// 4 s whatever it has touched, and the bomb, blast and all, is gone 0.2 s later.
class FirebugBombController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(FirebugBombController, engine::Behaviour)
  public:
    Handle<engine::RigidBody2D> theBombRB;
    Handle<Object> bombExplosion;
    float addForceX = 0;
    float addForceY = 0;
    float BombCounter = 0;
    float BombLength = 4.2f;

    void start() override;
    void update() override;
    void bombController();
    Routine bombExplosionCO();

    static void reflect(engine::Reflector<FirebugBombController>& r);
};

} // namespace game
