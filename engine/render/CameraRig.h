#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace engine {

// Moves the camera: follows a target (or stays where code puts it) and shakes the view while
// `noiseAmplitude` is above 0. The shake is an offset of the drawn view only: the object's position stays the
// followed one, so game code that reads the camera's position never sees the jitter.
// The rig on the drawn camera's object shakes the view; failing that, the first enabled rig does.
// It is advanced by the renderer after the late updates, just before drawing.
class CameraRig : public Behaviour {
    ENGINE_BEHAVIOUR(CameraRig, Behaviour)
  public:
    ~CameraRig() override;

    Handle<Object> follow; // empty: the rig stays where it is put
    Vec2 followOffset{0, 0};
    float damping = 0;        // seconds to close most of the gap to the target; 0 snaps
    float noiseAmplitude = 0; // shake strength; 0 is still
    float noiseFrequency = 1; // shake speed, times the base rate
    float noiseScale = 0.06f; // world units of jitter per unit of amplitude

    Vec2 position() const;
    // Places the rig (and the camera on its object) at once, without damping.
    void setPosition(Vec2 p);
    Vec2 shakeOffset() const { return shake_; }
    Vec2 viewPosition() const { return position() + shake_; }

    // One step: follow, then the shake's offset for this frame. `dt` is scaled time.
    void advance(float dt);

    // The rig that shakes the view of a camera on `cameraObject`.
    static Handle<CameraRig> forCamera(const Object* cameraObject);
    static const std::vector<CameraRig*>& enabledRigs();

    void onEnable() override;
    void onDisable() override;
    static void reflect(Reflector<CameraRig>& r);

  private:
    Vec2 shake_{0, 0};
    double noiseClock_ = 0;
};

} // namespace engine
