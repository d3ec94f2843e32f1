#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The skeleton: a melee patroller that waits inactive, with a stand-in shown in its place, until its
// activation zone raises it. It starts in its wake-up animation, standing still, and walks only once that
// has played; beyond a turn point it hurries back at the outside speed without turning there.
class SkeletonController : public PatrolEnemy<SkeletonController> {
    ENGINE_BEHAVIOUR(SkeletonController, PatrolEnemy<SkeletonController>)
  public:
    static inline Handle<SkeletonController> instanceSkeleton;
    static constexpr const char* kWakeUpTrigger = "skeleton_wake_up";

    bool skeletonWakeUp = false;
    Handle<Object> attackPointSkeleton;
    float attackRangeSkeleton = 0.5f;
    LayerMask playerLayersSkeleton;
    int attackDamageSkeleton = 5;

    static const PatrolValues& values();
    void awake() override;
    void start() override;
    void update() override;
    Routine knockbackEffectCo();
    // Animation events.
    void SkeletonAttack();
    void SkeletonAttackSFX();
    void SkeletonWakeUpSFX();
    void SkeletonMoveSFX();

    static void reflect(engine::Reflector<SkeletonController>& r);
};

} // namespace game
