#pragma once
#include "game/enemies/base/Projectile.h"

namespace game {

// The bowman's arrow: flies straight along its own up axis, hurts an open hero once and bursts on the hero
// or the ground; without a contact it vanishes when its life runs out.
class BanditBowmanArrowController : public Projectile {
    ENGINE_BEHAVIOUR(BanditBowmanArrowController, Projectile)
  public:
    Handle<Object> playerBrannok;

    void start() override;

    static void reflect(engine::Reflector<BanditBowmanArrowController>& r);

  protected:
    const Values& values() const override;
    std::optional<int> damage() const override;
};

} // namespace game
