#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

// An on-screen arrow: adds `value` to the virtual axis `axisName` while a pointer pressed on it is down
// (a left arrow is {"axisName": "Horizontal", "value": -1}).
class OnScreenAxisButton : public Behaviour {
    ENGINE_BEHAVIOUR(OnScreenAxisButton, Behaviour)
  public:
    std::string axisName = "Horizontal";
    float value = 1;

    void pointerDown();
    void pointerUp();
    void onDisable() override;
    static void reflect(Reflector<OnScreenAxisButton>& r);

  private:
    int pointers_ = 0;
    std::string heldAxis_; // what was pressed, should the fields change while held
    float heldValue_ = 0;
};

} // namespace engine
