#pragma once
#include <string>

#include "game/GameTypes.h"

namespace game {

// A lever of the final castle: the hero's sword switches it on for ten seconds, which shows an object of the
// hall (a bridge, a platform) and hides it again. Hits while it is on change nothing.
class AtraCastleSwitchController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(AtraCastleSwitchController, engine::Behaviour)
  public:
    Handle<Object> objectToSwitch;
    Handle<engine::SpriteRenderer> theSR;
    std::string upSprite;
    std::string downSprite;
    bool hasSwitched = false;
    float switchCounter = 10;
    Prefab cloudEffect;

    void start() override;
    void update() override;
    void hitToSwitches();

    static void reflect(engine::Reflector<AtraCastleSwitchController>& r);

  private:
    void puffAtTheObject();
};

} // namespace game
