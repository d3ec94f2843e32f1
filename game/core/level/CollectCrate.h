#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

// A loot crate: breaks when struck and spills soul orbs.
class CollectCrate : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CollectCrate, engine::Behaviour)
  public:
    bool isCollected = false;
    Handle<engine::ParticleSystem> collectCrateDustEffect;
    Handle<engine::Animator> crateAnim;
    std::vector<Handle<Object>> soulPointsIns;
    std::vector<Handle<Object>> healthPointsIns;
    Prefab soulPoints;
    Prefab healthPoints;
    float forceMultiplier = 10;

    void start() override;
    void CollectCrateFunction();
    Routine CollectCrateFunctionCO();

    static void reflect(engine::Reflector<CollectCrate>& r);

  private:
    bool breaking_ = false; // the break has started; isCollected follows once the orbs spill
};

} // namespace game
