#pragma once
#include "game/enemies/undead/SkeletonKind.h"

namespace game {

// The skeleton: a melee patroller that waits inactive, with a stand-in shown in its place, until its
// activation zone raises it. It starts in its wake-up animation, standing still, and walks only once that
// has played; beyond a turn point it hurries back at the outside speed without turning there.
class SkeletonController : public SkeletonKind<SkeletonController> {
    ENGINE_BEHAVIOUR(SkeletonController, SkeletonKind<SkeletonController>)
  public:
    static inline Published<SkeletonController> instanceSkeleton;

    bool skeletonWakeUp = false;

    static const PatrolValues& values();
    void awake() override;
    void start() override;
    void update() override;
    void SkeletonAttackSFX();

    static void reflect(engine::Reflector<SkeletonController>& r);
};

} // namespace game
