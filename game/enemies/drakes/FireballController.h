#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The fire drakes' and the queen's fireball: flies along its own up axis, hurts an open hero with the damage
// of the fire drake published last and bursts on the hero or the ground; it vanishes, without a burst, at
// the end of its life or once the hero is dead.
class FireballController : public Projectile {
    ENGINE_BEHAVIOUR(FireballController, Projectile)
  public:
    Handle<Object> playerBrannok;
    bool checkFireball = false;
    Handle<engine::Animator> anim;

    void start() override;

    static void reflect(engine::Reflector<FireballController>& r);

  protected:
    const Values& values() const override;
    std::optional<int> damage() const override;
};

} // namespace game
