#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInputEvent.h"

namespace engine {

class Gamepad;

// Delivers the actions of one map of an action asset (content/input/<actions>.json) to methods named in
// the scene. A press delivers Started and then Performed in the same frame; the release delivers Canceled.
class PlayerInput : public Behaviour {
    ENGINE_BEHAVIOUR(PlayerInput, Behaviour)
  public:
    std::string actions;
    std::string defaultMap = "BrannokControls";
    std::vector<PlayerInputEvent> events;

    // The map in use, or an error naming the asset file; also what the loader checks events against.
    const InputActionAsset::Map* resolveMap(std::string& error);
    // Called by the input system each frame, after the devices.
    void process(const Gamepad& pad);

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void releaseReferences() override;
    static void reflect(Reflector<PlayerInput>& r);

  private:
    void deliver(const std::string& action, ActionContext::Phase phase, float value);
    std::shared_ptr<InputActionAsset> asset_;
    const InputActionAsset::Map* map_ = nullptr;
    std::vector<bool> active_;
};

} // namespace engine
