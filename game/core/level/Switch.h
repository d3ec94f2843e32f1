#pragma once
#include <string>

#include "game/GameTypes.h"

namespace game {

// A switch the hero strikes once: it hides a barrier and shows what was switched on.
class Switch : public engine::Behaviour {
    ENGINE_BEHAVIOUR(Switch, engine::Behaviour)
  public:
    Handle<Object> objectToSwitch;
    Handle<Object> switchedObject;
    Handle<engine::SpriteRenderer> theSR;
    std::string downSprite;
    bool hasSwitched = false;

    void start() override;
    void hitToSwitches();

    static void reflect(engine::Reflector<Switch>& r);
};

} // namespace game
