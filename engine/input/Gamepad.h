#pragma once
#include <array>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/EdgeButton.h"

namespace engine {

enum class PadButton { South, East, West, North, RightShoulder };

// The game's gamepad: one connected pad (the first SDL game controller, or the scripted pad), its left
// stick (-1..1, y up) and the face buttons and right shoulder by the names "buttonSouth", "buttonEast",
// "buttonWest", "buttonNorth" and "rightShoulder".
class Gamepad {
  public:
    enum Source : unsigned { Device = 1, Script = 2 };
    static constexpr size_t kButtons = 5;

    static std::optional<PadButton> buttonFromName(std::string_view name);
    static const char* buttonName(PadButton b);

    bool connected() const { return connected_[0] || connected_[1]; }
    // The scripted pad's stick while it is connected, else the device's.
    Vec2 leftStick() const { return connected_[1] ? stick_[1] : connected_[0] ? stick_[0] : Vec2{}; }
    bool button(PadButton b) const { return buttons_[index(b)].held(); }
    bool buttonDown(PadButton b) const { return buttons_[index(b)].down(); }
    bool buttonUp(PadButton b) const { return buttons_[index(b)].up(); }
    // Unknown names read as not pressed.
    bool button(std::string_view name) const;
    bool buttonDown(std::string_view name) const;
    bool buttonUp(std::string_view name) const;

    // A button went down this frame, or the stick is pushed well off centre.
    bool inUse() const;

    // Fed by the devices.
    void beginFrame();
    void setConnected(Source s, bool on);
    void setButton(Source s, PadButton b, bool down);
    void setStick(Source s, Vec2 v);

  private:
    static size_t index(PadButton b) { return static_cast<size_t>(b); }
    static size_t slot(Source s) { return s == Device ? 0 : 1; }
    std::array<EdgeButton, kButtons> buttons_;
    bool connected_[2] = {false, false};
    Vec2 stick_[2];
};

} // namespace engine
