#pragma once
#include "game/GameTypes.h"

namespace game {

// An orc war banner: an objective the hero takes by touching it, once.
class OrcBannerController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(OrcBannerController, engine::Behaviour)
  public:
    Prefab pickUpEffect;
    Handle<engine::ParticleSystem> orcBannerParticleEffect;

    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<OrcBannerController>& r);
};

} // namespace game
