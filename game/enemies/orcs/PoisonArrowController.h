#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The goblin archer's arrow: flies straight for six seconds and leaves a poison cloud where it meets the
// hero or the ground. It deals nothing itself; the cloud's tag "Poison" is what the hero reacts to.
class PoisonArrowController : public Projectile {
    ENGINE_BEHAVIOUR(PoisonArrowController, Projectile)
  public:
    PoisonArrowController() { length = 6; }

    static void reflect(engine::Reflector<PoisonArrowController>& r);

  protected:
    const Values& values() const override;
};

} // namespace game
