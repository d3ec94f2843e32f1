#pragma once
#include "game/GameTypes.h"

namespace game {

// The orcs' spike trap: kills the hero outright, and a body tagged "Other Enemies" touching it sets off the
// kamikaze goblin The Filth called last, wherever that one stands.
class OrcSpikesController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(OrcSpikesController, engine::Behaviour)
  public:
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<OrcSpikesController>& r);
};

} // namespace game
