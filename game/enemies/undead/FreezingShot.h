#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The region's freezing shots: they fly and burst like any shot but deal nothing themselves; their tag
// "Froze" lets the hero's health freeze and hurt the hero. Each one puts the hero's run speed back when it
// ends, and once the hero is dead also lifts the freeze and the jump.
class FreezingShot : public Projectile {
    ENGINE_BEHAVIOUR(FreezingShot, Projectile)
  public:
    static constexpr float kRunSpeed = 5.3f;
    static constexpr float kJumpForce = 15;

    FreezingShot() { length = 7; }

    void update() override;

  protected:
    const Values& values() const override;
};

} // namespace game
