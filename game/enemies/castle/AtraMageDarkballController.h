#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The castle mage's homing darkball: it follows the hero for its life and then bursts where it is. On a hero
// open to harm it darkens the screen, deals a fixed 6 and bursts; a protected hero (the Invincible skill or
// post-hit invincibility) and the ground burst it harmlessly. It bursts once, whatever the cause.
class AtraMageDarkballController : public Projectile {
    ENGINE_BEHAVIOUR(AtraMageDarkballController, Projectile)
  public:
    bool moveRight = false; // kept for the scenes; the ball homes
    Vec2 target;            // the hero's position this frame

    AtraMageDarkballController() { length = 3; }
    void start() override;

    static void reflect(engine::Reflector<AtraMageDarkballController>& r);

  protected:
    const Values& values() const override;
    std::optional<int> damage() const override { return 6; }
    void onHeroHit() override;
    void fly() override;
};

} // namespace game
