#pragma once
#include "game/GameTypes.h"

namespace game {

// A slime patch: the living hero crawls while inside it, unless the Invincible skill runs; leaving it gives
// back the base run speed.
class SlimeController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(SlimeController, engine::Behaviour)
  public:
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;
    void onTriggerExit2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<SlimeController>& r);

  private:
    void slow(const engine::Collider2D& other);
};

} // namespace game
