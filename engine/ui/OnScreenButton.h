#pragma once
#include <string>

#include "engine/core/Reflect.h"

namespace engine {

// An on-screen control: holds the virtual button `controlName` ("Jump") while a pointer pressed on it is
// down.
class OnScreenButton : public Behaviour {
    ENGINE_BEHAVIOUR(OnScreenButton, Behaviour)
  public:
    std::string controlName = "Jump";

    void pointerDown();
    void pointerUp();
    void onDisable() override;
    static void reflect(Reflector<OnScreenButton>& r);

  private:
    int pointers_ = 0;
};

} // namespace engine
