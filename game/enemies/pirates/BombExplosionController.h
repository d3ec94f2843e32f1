#pragma once
#include "game/GameTypes.h"

namespace game {

// The blast of a firebug bomb: a hero entering it (or standing in it as it goes on) takes the damage of the
// firebug published last, as the hero's own guards allow.
class BombExplosionController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(BombExplosionController, engine::Behaviour)
  public:
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<BombExplosionController>& r);
};

} // namespace game
