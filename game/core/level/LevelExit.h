#pragma once
#include "game/GameTypes.h"

namespace game {

// The exit sign: a solid bar until no objective enemy is left, then a trigger that ends the level.
class LevelExit : public engine::Behaviour {
    ENGINE_BEHAVIOUR(LevelExit, engine::Behaviour)
  public:
    Handle<engine::BoxCollider2D> levelEndSign;

    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<LevelExit>& r);
};

} // namespace game
