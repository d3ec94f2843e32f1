#pragma once
#include "game/GameTypes.h"

namespace game {

// The zone that raises a skeleton: on the hero's first entry the necromancer plays its raising, and a
// moment later the stand-in gives way to the skeleton, which wakes where it stood. The zone then goes.
class SkeActivationController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(SkeActivationController, engine::Behaviour)
  public:
    static inline Published<SkeActivationController> instanceSkeActController;
    static constexpr float kRaiseSeconds = 1.5f;
    static constexpr float kLingerSeconds = 2;

    Handle<Object> skeletonToWakeUp;
    Handle<Object> skeletonToDeactivate;
    Handle<Object> theNecromancer;
    bool checkSkeletonActivation = false;

    void awake() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;
    Routine skeletonActivationCO();

    static void reflect(engine::Reflector<SkeActivationController>& r);
};

} // namespace game
