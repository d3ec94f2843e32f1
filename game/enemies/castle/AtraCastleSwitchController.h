#pragma once
#include "game/GameTypes.h"

namespace game {

// A switch of the final castle. Only what the hero's switch hit calls so far.
class AtraCastleSwitchController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(AtraCastleSwitchController, engine::Behaviour)
  public:
    int timesHit = 0;
    void hitToSwitches();

    static void reflect(engine::Reflector<AtraCastleSwitchController>& r);
};

} // namespace game
