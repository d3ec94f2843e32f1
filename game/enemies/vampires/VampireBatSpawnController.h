#pragma once
#include "game/enemies/base/Flyer.h"

namespace game {

// A vampire bat called into The Old One's fight: the same flyer, but its death lowers the boss's count of
// living bats instead of the level's counters.
class VampireBatSpawnController : public Flyer {
    ENGINE_BEHAVIOUR(VampireBatSpawnController, Flyer)
  public:
    static inline Published<VampireBatSpawnController> instanceVampireBat;

    void awake() override;

    static void reflect(engine::Reflector<VampireBatSpawnController>& r);

  protected:
    const Values& values() const override;
    void countDeath() override;
    void touched(engine::Collider2D& other) override;
};

} // namespace game
