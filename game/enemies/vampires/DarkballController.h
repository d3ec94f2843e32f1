#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The Lady of the Night's darkball: flies straight, and on a hero open to harm darkens the screen, hurts with
// the damage of the Lady published last and bursts; it bursts on the ground too. Without a contact it
// vanishes when its life runs out.
class DarkballController : public Projectile {
    ENGINE_BEHAVIOUR(DarkballController, Projectile)
  public:
    DarkballController() { length = 3; }

    static void reflect(engine::Reflector<DarkballController>& r);

  protected:
    const Values& values() const override;
    std::optional<int> damage() const override;
    void onHeroHit() override;
};

} // namespace game
