#pragma once
#include "game/GameTypes.h"

namespace game {

// The soil that bursts where a raised skeleton climbs out; it clears itself away.
class SkeletonSpawnParticlesController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(SkeletonSpawnParticlesController, engine::Behaviour)
  public:
    void start() override;
    void skeletonSpawnParticlesFUNC();

    static void reflect(engine::Reflector<SkeletonSpawnParticlesController>& r);
};

} // namespace game
