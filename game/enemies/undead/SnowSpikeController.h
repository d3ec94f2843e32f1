#pragma once
#include "game/enemies/undead/FreezingShot.h"

namespace game {

// The snow hedgehog's spike: a freezing shot, five to a volley.
class SnowSpikeController : public FreezingShot {
    ENGINE_BEHAVIOUR(SnowSpikeController, FreezingShot)
  public:
    static void reflect(engine::Reflector<SnowSpikeController>& r);
};

} // namespace game
