#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The gunslingers' bullet (and the captain's): flies along its own up axis, hurts an open hero with the
// damage of the gunslinger published last and bursts on the hero or the ground; it vanishes, without a
// burst, at the end of its life or once the hero is dead.
class PirateGunslingerBulletController : public Projectile {
    ENGINE_BEHAVIOUR(PirateGunslingerBulletController, Projectile)
  public:
    Handle<Object> playerBrannok; // kept as the scene has it; never read

    static void reflect(engine::Reflector<PirateGunslingerBulletController>& r);

  protected:
    const Values& values() const override;
    std::optional<int> damage() const override;
};

} // namespace game
