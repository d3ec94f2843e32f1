#pragma once
#include "game/enemies/undead/SkeletonKind.h"

namespace game {

// A skeleton the Grim Reaper raises: it climbs out of the ground to its rise point as a ghost (trigger, no
// gravity), turns solid there and fights as a skeleton that always patrols at its walking speed. Its death
// is counted by the boss, not by the level. Its rise point must not move with its body.
class SkeletonSpawnController : public SkeletonKind<SkeletonSpawnController> {
    ENGINE_BEHAVIOUR(SkeletonSpawnController, SkeletonKind<SkeletonSpawnController>)
  public:
    static inline Published<SkeletonSpawnController> instanceSkeletonSpawn;

    Handle<engine::Collider2D> theCOLSkeletonSpawn;
    bool skeletonSpawnWakeUp = false;
    Handle<Object> skeletonDivePointUp;
    float diveSpeed = 2;
    Prefab skeletonSpawnParticles;

    static const PatrolValues& values();
    void awake() override;
    void start() override;
    void update() override;
    void SkeletonAttackSFX();

    static void reflect(engine::Reflector<SkeletonSpawnController>& r);

  private:
    void rise();
};

} // namespace game
