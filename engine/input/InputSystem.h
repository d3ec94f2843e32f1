#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/EdgeButton.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputScript.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TouchScreen.h"

namespace engine {

class InputActionAsset;
class PlayerInput;
class SdlEventPump;

// The devices and the virtual controls, updated first in every frame.
//
// Each frame: the edges of the last frame are cleared; in a window the SDL events are read (keyboard, mouse
// as the first touch, fingers, game controllers coming and going, window size, quit); the scripted events
// that are due are applied; the keyboard's stand-ins update the virtual controls; then the action maps are
// delivered. The UI system runs next and turns pointer presses on on-screen controls into virtual controls.
//
// Virtual axes ("Horizontal", "Vertical"): the sum of the value set by code or script (setVirtualAxis),
// the values of the on-screen axis buttons being held (pressAxis), and the keyboard (-1, 0 or 1: arrows and
// A/D for "Horizontal", arrows and W/S for "Vertical"), clamped to -1..1. Opposite inputs cancel out.
// Virtual buttons: held while the script, an on-screen button or the keyboard (Space is "Jump") holds them.
class InputSystem : public System {
  public:
    static constexpr float kReferenceWidth = 1920, kReferenceHeight = 1080;

    // `window`: read SDL's events (the windowed game); otherwise only the scripted device feeds input.
    InputSystem(bool window, std::string contentDir);
    ~InputSystem() override;
    const char* name() const override { return "input"; }
    void input() override;

    // Virtual controls.
    float axis(std::string_view name) const;
    bool buttonDown(std::string_view name) const; // went down this frame
    bool button(std::string_view name) const;     // held
    bool buttonUp(std::string_view name) const;   // went up this frame
    void setVirtualAxis(const std::string& name, float value);
    void setVirtualButton(const std::string& name, bool down);
    // On-screen axis buttons: while held, each adds its value to the axis.
    void pressAxis(const std::string& name, float value);
    void releaseAxis(const std::string& name, float value);

    // Raw keys by SDL key name ("Space", "A", "Left", "F11", "Return", "Escape"); unknown names read false.
    bool keyDown(std::string_view name) const;
    bool key(std::string_view name) const;
    bool keyUp(std::string_view name) const;
    const Keyboard& keyboard() const { return keyboard_; }

    // Touches, oldest first (see TouchScreen for the phases).
    int touchCount() const { return touches_.count(); }
    const Touch& touch(int i) const { return touches_.at(i); }

    const Gamepad& gamepad() const { return gamepad_; }

    // Whether the player last used keys or a gamepad (true) or pressed the screen or clicked (false, as at
    // the start), so the on-screen controls can step aside for a keyboard player.
    bool keysInUse() const { return keysInUse_; }

    // For the UI: this frame's pointer presses and releases, and the scripted clicks (object paths).
    const std::vector<PointerEvent>& pointerEvents() const { return pointers_; }
    const std::vector<std::string>& clickRequests() const { return clicks_; }
    // A pointer from a device: moves the touch of the same id and reaches the UI in this frame.
    void pointerInput(const PointerEvent& e);
    // The same from outside the frame (tests, tools): applied in the next frame's input step.
    void queuePointer(const PointerEvent& e) { queued_.push_back(e); }

    // Pixels of the screen the pointers live on: the window, or the reference size when headless.
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 size) { screen_ = size; }
    bool windowResized() const { return resized_; }

    // The scripted device: events at real seconds from the start, applied at the start of the first frame
    // whose unscaled clock has reached them, through the same paths as the devices: axis and press/release
    // set virtual controls, key is the keyboard, pad the gamepad, drag moves the script's own touch (see
    // TouchScreen) and click asks the UI to press and release at the centre of an object's rectangle.
    // Bad key or pad button names, and a pad used before "pad connect", fail the engine with the line.
    // The video and clock verbs go to the platform services through the handler they set here; a script
    // that uses them in an engine without one fails likewise.
    void setScript(std::vector<InputEvent> events);
    void setServiceScript(std::function<void(const InputEvent&)> fn) { serviceScript_ = std::move(fn); }

    // Action assets by content name, read once.
    std::shared_ptr<InputActionAsset> actionAsset(const std::string& name, std::string& error);
    void addPlayerInput(Handle<PlayerInput> p);
    void removePlayerInput(const PlayerInput* p);

  private:
    friend class SdlEventPump;
    EdgeButton& virtualButton(const std::string& name);
    void applyDueScript();
    void apply(const InputEvent& e);
    void updateStandIns();
    void noteInputKind();

    std::string contentDir_;
    std::unique_ptr<SdlEventPump> pump_;
    Keyboard keyboard_;
    TouchScreen touches_;
    Gamepad gamepad_;
    std::map<std::string, EdgeButton, std::less<>> buttons_;
    std::map<std::string, float, std::less<>> axes_, heldAxes_, keyAxes_;
    std::vector<PointerEvent> pointers_, queued_;
    std::vector<std::string> clicks_;
    Vec2 screen_{kReferenceWidth, kReferenceHeight};
    bool resized_ = false;
    bool keysInUse_ = false;
    std::vector<InputEvent> script_;
    size_t nextScript_ = 0;
    std::function<void(const InputEvent&)> serviceScript_;
    std::map<std::string, std::shared_ptr<InputActionAsset>, std::less<>> assets_;
    std::vector<Handle<PlayerInput>> players_;
};

} // namespace engine
