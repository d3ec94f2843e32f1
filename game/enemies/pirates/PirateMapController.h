#pragma once
#include "game/GameTypes.h"

namespace game {

// A piece of the pirates' map: an objective the hero takes by touching it, once.
class PirateMapController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(PirateMapController, engine::Behaviour)
  public:
    Prefab pickUpEffect;
    Handle<engine::ParticleSystem> mapParticleEffect;

    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<PirateMapController>& r);
};

} // namespace game
