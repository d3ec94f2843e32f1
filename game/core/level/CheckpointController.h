#pragma once
#include <vector>

#include "game/GameTypes.h"

namespace game {

class Checkpoint;

// Keeps the point where the hero comes back after a death: the level's start, then the last checkpoint
// touched.
class CheckpointController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CheckpointController, engine::Behaviour)
  public:
    static inline Published<CheckpointController> instance;

    std::vector<Handle<Checkpoint>> checkpoints;
    Vec2 spawnPoint;

    void awake() override;
    void start() override;

    void DeactivateCheckpoints();
    void SetSpawnPoint(Vec2 point);

    static void reflect(engine::Reflector<CheckpointController>& r);
};

} // namespace game
