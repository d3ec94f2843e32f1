#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The demoness's falling darkball: it drops at its speed times the frame time (so faster at lower frame
// rates), and on a hero open to harm darkens the screen, hurts with the damage of the demoness published
// last and bursts; the Invincible skill alone or the ground bursts it too. Without a contact it vanishes.
class AtraDarkballController : public Projectile {
    ENGINE_BEHAVIOUR(AtraDarkballController, Projectile)
  public:
    bool moveRight = false; // kept for the scenes; the ball only falls
    Handle<engine::RigidBody2D> theRBAtraDarkball;

    AtraDarkballController() { length = 3; }
    void start() override;

    static void reflect(engine::Reflector<AtraDarkballController>& r);

  protected:
    const Values& values() const override;
    std::optional<int> damage() const override;
    void onHeroHit() override;
    void fly() override;
};

} // namespace game
