#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The ice drakes' and the queen's iceball: flies along its own up axis, hurts an open hero with the damage
// of the ice drake published last and bursts on the hero or the ground; it vanishes, without a burst, at
// the end of its life or once the hero is dead.
class IceballController : public Projectile {
    ENGINE_BEHAVIOUR(IceballController, Projectile)
  public:
    Handle<Object> playerBrannok;
    bool checkIceball = false;
    Handle<engine::Animator> anim;

    void start() override;

    static void reflect(engine::Reflector<IceballController>& r);

  protected:
    const Values& values() const override;
    std::optional<int> damage() const override;
};

} // namespace game
