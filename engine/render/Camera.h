#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

// An orthographic view of the world from its object's position. The one on the active object tagged
// "MainCamera" is drawn; without one, the first enabled camera.
class Camera : public Behaviour {
    ENGINE_BEHAVIOUR(Camera, Behaviour)
  public:
    ~Camera() override;

    static constexpr float kDefaultSize = 5.4f;
    static constexpr Color kDefaultBackground{0.19f, 0.30f, 0.47f, 1};

    float orthographicSize = kDefaultSize; // half the view's height in world units
    Color backgroundColor = kDefaultBackground;

    // The camera that is drawn, or an empty handle.
    static Handle<Camera> main();

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflector<Camera>& r);
};

} // namespace engine
