#pragma once
#include "engine/core/JsonFwd.h"

namespace engine {

// An engine subsystem (physics, animation, audio, input, UI, render) hooked into the frame's phases.
class System {
  public:
    virtual ~System() = default;
    virtual const char* name() const = 0;
    virtual void input() {}               // phase 1
    virtual void physicsStep(float dt) {} // phase 2, after the physics-step behaviours
    virtual void animate(float dt) {}     // phase 6
    virtual void present() {}             // phase 7, after the late updates
    virtual void sceneUnloading() {}
    virtual void sceneLoaded() {}
    // The runner's dump: a system may add its own section ("sounds").
    virtual void dump(Json& out) const {}
};

} // namespace engine
