#pragma once
#include "game/GameTypes.h"

namespace game {

// The zone of a pushable crate: a crate pushed out of it is replaced at its starting place.
class SlidingCrateSpawnController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(SlidingCrateSpawnController, engine::Behaviour)
  public:
    Handle<Object> crateToDestroy;
    Prefab crateToSpawn;
    Handle<Object> instantiatedObj;
    Vec2 positionToSpawn;

    void start() override;
    void onTriggerExit2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<SlidingCrateSpawnController>& r);
};

} // namespace game
