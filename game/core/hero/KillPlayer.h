#pragma once
#include "game/GameTypes.h"

namespace game {

// A deadly zone (a pit): the hero dies on entering it, whatever its health or skill.
class KillPlayer : public engine::Behaviour {
    ENGINE_BEHAVIOUR(KillPlayer, engine::Behaviour)
  public:
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<KillPlayer>& r);
};

} // namespace game
