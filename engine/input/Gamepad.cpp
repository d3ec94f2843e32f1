/*
 * Merges a device pad and a scripted pad into one set of buttons, and maps button names to enum
 * values and back. Each button keeps one bit per source, so it stays held until both have let go.
 * beginFrame() has to run before a frame's input is fed in, because it clears the edges that input
 * sets.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr std::pair<const char*, PadButton> kNames[] = {
    {"buttonSouth", PadButton::South},
    {"buttonEast", PadButton::East},
    {"buttonWest", PadButton::West},
    {"buttonNorth", PadButton::North},
    {"rightShoulder", PadButton::RightShoulder},
};
} // namespace

std::optional<PadButton> Gamepad::buttonFromName(std::string_view name) {
    for (const auto& [n, b] : kNames)
        if (name == n) return b;
    return std::nullopt;
}

const char* Gamepad::buttonName(PadButton b) {
    for (const auto& [n, v] : kNames)
        if (v == b) return n;
    return "?";
}

bool Gamepad::button(std::string_view name) const {
    auto b = buttonFromName(name);
    return b && button(*b);
}
bool Gamepad::buttonDown(std::string_view name) const {
    auto b = buttonFromName(name);
    return b && buttonDown(*b);
}
bool Gamepad::buttonUp(std::string_view name) const {
    auto b = buttonFromName(name);
    return b && buttonUp(*b);
}

void Gamepad::beginFrame() {
    for (auto& b : buttons_)
        b.beginFrame();
}

void Gamepad::setConnected(Source s, bool on) {
    connected_[slot(s)] = on;
    if (on) return;
    // A pad that goes away lets go of everything it held.
    for (auto& b : buttons_)
        b.set(s, false);
    stick_[slot(s)] = {};
}

void Gamepad::setButton(Source s, PadButton b, bool down) {
    // Input from a source that is not connected is dropped, so setConnected() must come first.
    if (connected_[slot(s)]) buttons_[index(b)].set(s, down);
}

void Gamepad::setStick(Source s, Vec2 v) {
    if (connected_[slot(s)]) stick_[slot(s)] = {std::clamp(v.x, -1.0f, 1.0f), std::clamp(v.y, -1.0f, 1.0f)};
}

bool Gamepad::inUse() const {
    for (const auto& b : buttons_)
        if (b.down()) return true;
    const Vec2 v = leftStick();
    // Compares the squared length, so the threshold is a push of 0.5: (0.4, 0.4) gives 0.32 and
    // counts, (0.3, 0.3) gives 0.18 and does not.
    return v.x * v.x + v.y * v.y > 0.25f;
}

} // namespace engine
