/*
 * Gathers one frame's input from the event pump, the queued pointers and the due script events
 * into shared device state, then folds the keyboard into the virtual controls and hands the
 * gamepad to the registered PlayerInputs. All of this hangs on input(), which clears the last
 * frame's edges and lists first, so what it collects stays readable until its next call. Virtual
 * axes live in three maps, one for each kind of source, and are summed only when asked for. A
 * script is checked whole in setScript before any of its events can run.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <array>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/PlayerInput.h"
#include "engine/input/SdlEventPump.h"

namespace engine {

namespace {

// Who holds a virtual button.
constexpr unsigned kKeyboard = 1, kVirtual = 2;

bool isServiceVerb(InputEvent::Verb v) {
    using V = InputEvent::Verb;
    return v == V::VideoComplete || v == V::VideoSkip || v == V::VideoFill || v == V::Clock;
}

// The desktop stand-ins for the on-screen controls.
struct KeyAxis {
    const char* key;
    const char* axis;
    float value;
};
constexpr KeyAxis kKeyAxes[] = {
    {"Left", "Horizontal", -1}, {"A", "Horizontal", -1}, {"Right", "Horizontal", 1}, {"D", "Horizontal", 1},
    {"Down", "Vertical", -1},   {"S", "Vertical", -1},   {"Up", "Vertical", 1},      {"W", "Vertical", 1},
};
struct KeyButton {
    const char* key;
    const char* button;
};
constexpr KeyButton kKeyButtons[] = {{"Space", "Jump"}};

// The virtual controls are those the keyboard stands in for: the script may name no other.
bool knownAxis(std::string_view name) {
    // `name` is a string_view, so == compares characters, not the addresses of the literals.
    return std::any_of(std::begin(kKeyAxes), std::end(kKeyAxes),
                       [&](const KeyAxis& k) { return k.axis == name; });
}
bool knownButton(std::string_view name) {
    return std::any_of(std::begin(kKeyButtons), std::end(kKeyButtons),
                       [&](const KeyButton& k) { return k.button == name; });
}
std::string axisNames() {
    std::string all;
    // Several rows share an axis, so a name already in the text is skipped: the eight rows give
    // "Horizontal, Vertical". This relies on no axis name being part of another.
    for (const auto& k : kKeyAxes)
        if (all.find(k.axis) == std::string::npos) all += (all.empty() ? "" : ", ") + std::string(k.axis);
    return all;
}
std::string buttonNames() {
    std::string all;
    for (const auto& k : kKeyButtons)
        all += (all.empty() ? "" : ", ") + std::string(k.button);
    return all;
}

// Events a few microseconds early still count: script times and frame sums are both rounded.
constexpr double kClockSlack = 1e-6;

} // namespace

InputSystem::InputSystem(bool window, std::string contentDir) : contentDir_(std::move(contentDir)) {
    // Without a window pump_ stays null and input() passes over it; queued pointers and the script
    // still work.
    if (window) pump_ = std::make_unique<SdlEventPump>();
}

// Defined here because the header only forward-declares SdlEventPump, and unique_ptr needs the
// full type to delete it.
InputSystem::~InputSystem() = default;

void InputSystem::input() {
    // Edges have to be cleared before anything below sets new state, or a press arriving in this
    // frame would lose its edge at once.
    keyboard_.beginFrame();
    gamepad_.beginFrame();
    touches_.beginFrame();
    for (auto& [n, b] : buttons_)
        b.beginFrame();
    pointers_.clear();
    clicks_.clear();
    resized_ = false;

    if (pump_) pump_->pump(*this);
    // pointerInput appends to pointers_, never to queued_, so this walk is not disturbed.
    for (const auto& e : queued_)
        pointerInput(e);
    queued_.clear();
    applyDueScript();
    touches_.endFrame();
    // Has to follow both the pump and the script: a scripted key changes keyboard_ too, and its
    // axis or button must react in the same frame.
    updateStandIns();
    noteInputKind();

    // Handlers may enable or disable other PlayerInputs: walk a copy.
    const auto players = players_;
    // A handler may also disable or destroy a player later in the copy, hence the checks on each
    // one. A player added meanwhile is first processed in the next frame.
    for (const auto& p : players)
        if (p.alive() && p->isActiveAndEnabled()) p->process(gamepad_);
}

void InputSystem::noteInputKind() {
    // A finger that goes down or moves, or a click, is the screen in use.
    bool pressed = !clicks_.empty();
    // A finger that merely rests on the screen does not count, so a key pressed meanwhile can
    // still switch the answer.
    for (int i = 0; i < touches_.count(); ++i) {
        const TouchPhase ph = touches_.at(i).phase;
        pressed = pressed || ph == TouchPhase::Began || ph == TouchPhase::Moved;
    }
    // The screen wins when both are used in one frame. With neither, the previous answer stands.
    if (pressed)
        keysInUse_ = false;
    else if (keyboard_.anyDown() || gamepad_.inUse())
        keysInUse_ = true;
}

// Recomputes the keyboard's share of the virtual controls from the keys held now, so a released
// key needs no handling of its own: its axis or button is simply written again without it.
void InputSystem::updateStandIns() {
    // SDL finds a key by name by scanning its tables: look the stand-ins up once.
    static const auto axisCodes = [] {
        std::array<int32_t, std::size(kKeyAxes)> codes{};
        for (size_t i = 0; i < codes.size(); ++i)
            codes[i] = Keyboard::codeOf(kKeyAxes[i].key);
        return codes;
    }();
    static const auto buttonCodes = [] {
        std::array<int32_t, std::size(kKeyButtons)> codes{};
        for (size_t i = 0; i < codes.size(); ++i)
            codes[i] = Keyboard::codeOf(kKeyButtons[i].key);
        return codes;
    }();
    // Each side is a flag, not a count: A and Left together still make -1, not -2.
    struct Sides {
        std::string_view axis;
        std::array<bool, 2> held; // {negative, positive}
    };
    // Sized for the worst case of a different axis in every row; only the first `axes` entries are
    // in use, two with the present table.
    std::array<Sides, std::size(kKeyAxes)> sides{};
    size_t axes = 0;
    for (size_t i = 0; i < axisCodes.size(); ++i) {
        const KeyAxis& k = kKeyAxes[i];
        // Finds the axis's slot, or opens a new one at the end: the "Left" row opens slot 0 for
        // "Horizontal", the "Down" row slot 1 for "Vertical".
        size_t a = 0;
        while (a < axes && sides[a].axis != k.axis)
            ++a;
        if (a == axes) sides[axes++].axis = k.axis;
        if (keyboard_.held(axisCodes[i])) sides[a].held[k.value > 0 ? 1 : 0] = true;
    }
    // The same axes every frame: written in place, so the map allocates only on the first.
    for (size_t a = 0; a < axes; ++a) {
        // With A held this is 0 - 1 = -1; with A and D it is 1 - 1 = 0. An axis with no key held
        // gets 0, which wipes the last frame's value.
        const float v = (sides[a].held[1] ? 1.0f : 0.0f) - (sides[a].held[0] ? 1.0f : 0.0f);
        if (auto it = keyAxes_.find(sides[a].axis); it != keyAxes_.end())
            it->second = v;
        else
            keyAxes_.emplace(std::string(sides[a].axis), v);
    }
    // Written every frame, held or not, under the keyboard's own holder, so letting go of Space
    // does not end a press made through setVirtualButton.
    for (size_t i = 0; i < buttonCodes.size(); ++i)
        virtualButton(kKeyButtons[i].button).set(kKeyboard, keyboard_.held(buttonCodes[i]));
}

// ---- virtual controls -----------------------------------------------------------------------------------

EdgeButton& InputSystem::virtualButton(const std::string& name) {
    // Creates the button on first use. The const queries below use find instead, so asking for an
    // unknown name adds nothing and reads false.
    return buttons_[name];
}

float InputSystem::axis(std::string_view name) const {
    float v = 0;
    // A map without the name adds nothing. The clamp comes after the sum: a set value of 0.5 plus
    // an on-screen 1 reads 1, and with the keyboard at -1 as well it reads 0.5.
    for (const auto* m : {&axes_, &heldAxes_, &keyAxes_})
        if (auto it = m->find(name); it != m->end()) v += it->second;
    return std::clamp(v, -1.0f, 1.0f);
}

bool InputSystem::buttonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down();
}
bool InputSystem::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held();
}
bool InputSystem::buttonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up();
}

void InputSystem::setVirtualAxis(const std::string& name, float value) {
    // The value stays until it is set again; the start of a frame does not reset it.
    axes_[name] = std::clamp(value, -1.0f, 1.0f);
}
void InputSystem::setVirtualButton(const std::string& name, bool down) {
    virtualButton(name).set(kVirtual, down);
}
void InputSystem::pressAxis(const std::string& name, float value) {
    // Left unclamped so that presses and releases balance: two buttons of 1 make 2, and releasing
    // one leaves 1. Each press needs a releaseAxis with the same value.
    heldAxes_[name] += value;
}
void InputSystem::releaseAxis(const std::string& name, float value) {
    float& v = heldAxes_[name];
    v -= value;
    if (std::abs(v) < 1e-6f) v = 0; // no drift after many presses
}

void InputSystem::pointerInput(const PointerEvent& e) {
    using K = PointerEvent::Kind;
    switch (e.kind) {
    case K::Down:
        touches_.press(e.pointerId, e.position);
        break;
    case K::Move:
        touches_.moveTo(e.pointerId, e.position);
        break;
    case K::Up:
        touches_.release(e.pointerId, e.position);
        break;
    case K::Cancel:
        touches_.cancel(e.pointerId);
        break;
    }
    // Every kind is recorded in order of arrival, moves and cancels included, for the UI to read
    // through pointerEvents().
    pointers_.push_back(e);
}

bool InputSystem::keyDown(std::string_view name) const {
    // An unknown name becomes code 0, which Keyboard::set never stores, so the answer is false.
    return keyboard_.down(Keyboard::codeOf(name));
}
bool InputSystem::key(std::string_view name) const {
    return keyboard_.held(Keyboard::codeOf(name));
}
bool InputSystem::keyUp(std::string_view name) const {
    return keyboard_.up(Keyboard::codeOf(name));
}

// ---- the scripted device --------------------------------------------------------------------------------

void InputSystem::setScript(std::vector<InputEvent> events) {
    using V = InputEvent::Verb;
    // Follows the pad's state through the events in order: a stick event after "pad disconnect" is
    // refused just like one before the first connect.
    bool connected = false;
    for (const auto& e : events) {
        std::string why;
        if (e.verb == V::Key && !Keyboard::codeOf(e.name)) why = "unknown key \"" + e.name + "\"";
        if (e.verb == V::Axis && !knownAxis(e.name))
            why = "unknown axis \"" + e.name + "\" (" + axisNames() + ")";
        if ((e.verb == V::Press || e.verb == V::Release) && !knownButton(e.name))
            why = "unknown button \"" + e.name + "\" (" + buttonNames() + ")";
        if (e.verb == V::PadButton && !Gamepad::buttonFromName(e.name))
            why = "unknown pad button \"" + e.name +
                  "\" (buttonSouth, buttonEast, buttonWest, buttonNorth, rightShoulder)";
        if ((e.verb == V::PadButton || e.verb == V::PadStick) && !connected && why.empty())
            why = "the pad is used before \"pad connect\"";
        // The handler must therefore be set before a script that uses these verbs. Testing
        // why.empty() keeps an earlier reason from being overwritten.
        if (isServiceVerb(e.verb) && !serviceScript_ && why.empty())
            why = "there are no platform services to take \"video\" and \"clock\"";
        if (e.verb == V::PadConnect) connected = true;
        if (e.verb == V::PadDisconnect) connected = false;
        // The first bad event ends the check, and the earlier script and its position stay as they
        // were.
        if (!why.empty()) {
            if (Engine* eng = Engine::current())
                eng->fail("input script line " + std::to_string(e.line) + ": " + why);
            return;
        }
    }
    script_ = std::move(events);
    nextScript_ = 0;
}

void InputSystem::applyDueScript() {
    const double now = Time::unscaledClock();
    // Applies every due event in one go and stops at the first that is not, which is why events
    // must be in time order. At clock 2.0, events at 1.5 and 2.0000005 run and one at 2.1 waits.
    while (nextScript_ < script_.size() && script_[nextScript_].time <= now + kClockSlack)
        apply(script_[nextScript_++]);
}

void InputSystem::apply(const InputEvent& e) {
    using V = InputEvent::Verb;
    switch (e.verb) {
    case V::Axis:
        setVirtualAxis(e.name, e.x);
        break;
    case V::Press:
        setVirtualButton(e.name, true);
        break;
    case V::Release:
        setVirtualButton(e.name, false);
        break;
    case V::Click:
        // Only noted here; the UI picks it up through clickRequests().
        clicks_.push_back(e.name);
        break;
    case V::Key:
        keyboard_.set(Keyboard::codeOf(e.name), e.down);
        break;
    case V::PadConnect:
        gamepad_.setConnected(Gamepad::Script, true);
        break;
    case V::PadDisconnect:
        gamepad_.setConnected(Gamepad::Script, false);
        break;
    case V::PadButton:
        if (auto b = Gamepad::buttonFromName(e.name)) gamepad_.setButton(Gamepad::Script, *b, e.down);
        break;
    case V::PadStick:
        gamepad_.setStick(Gamepad::Script, {e.x, e.y});
        break;
    case V::Drag:
        // The second argument is the centre of the screen, (960, 540) at the reference size.
        touches_.scriptDrag({e.x, e.y}, screen_ * 0.5f);
        break;
    case V::VideoComplete:
    case V::VideoSkip:
    case V::VideoFill:
    case V::Clock:
        // Checked again because the handler can be replaced after the script was accepted.
        if (serviceScript_) serviceScript_(e);
        break;
    }
}

// ---- action maps ----------------------------------------------------------------------------------------

std::shared_ptr<InputActionAsset> InputSystem::actionAsset(const std::string& name, std::string& error) {
    // Players naming the same asset share one object. A failed load is not remembered, so the next
    // request tries again.
    if (auto it = assets_.find(name); it != assets_.end()) return it->second;
    auto asset = InputActionAsset::load(contentDir_, name, error);
    if (asset) assets_[name] = asset;
    return asset;
}

void InputSystem::addPlayerInput(Handle<PlayerInput> p) {
    // A player listed twice would be processed twice a frame, so a repeated add is ignored.
    if (std::none_of(players_.begin(), players_.end(), [&](const auto& h) { return h.get() == p.get(); }))
        players_.push_back(std::move(p));
}

void InputSystem::removePlayerInput(const PlayerInput* p) {
    std::erase_if(players_, [&](const auto& h) { return h.get() == p; });
}

} // namespace engine
