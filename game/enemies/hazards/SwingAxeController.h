#pragma once
#include "game/GameTypes.h"

namespace game {

// The swinging axe: each time the living hero's body enters its blade's trigger it strikes; the swing is
// the scene's animation, and the hero's own guards decide whether a strike hurts.
class SwingAxeController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(SwingAxeController, engine::Behaviour)
  public:
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<SwingAxeController>& r);
};

} // namespace game
