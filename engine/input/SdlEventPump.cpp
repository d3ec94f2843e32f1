/*
 * Drains SDL's event queue into the input system's keyboard, gamepad and pointer intake. Mouse and
 * finger positions are turned into pixels with y up, using the screen size that window events and
 * mouse buttons refresh. The touch list is read back so that a move or a lift is passed on only
 * for a pointer it holds. One controller is open at a time, and its events are matched by instance
 * id.
 */
#include "engine/input/SdlEventPump.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {
// Start-up and shutdown share this mask because SDL counts the users of each subsystem: what is
// quit has to match what was started.
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;

// A button with no row here is ignored by the pump.
constexpr std::pair<SDL_GameControllerButton, PadButton> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::South},
    {SDL_CONTROLLER_BUTTON_B, PadButton::East},
    {SDL_CONTROLLER_BUTTON_X, PadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::North},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadButton::RightShoulder},
};
} // namespace

// On failure ready_ stays false, which turns pump() into a no-op and keeps the destructor from
// quitting subsystems that were never started.
SdlEventPump::SdlEventPump() {
    ready_ = SDL_InitSubSystem(kSubsystems) == 0;
    if (!ready_)
        Log::warn(std::string("input: SDL events and game controllers are unavailable: ") + SDL_GetError());
}

// The controller is closed first, while its subsystem is still running.
SdlEventPump::~SdlEventPump() {
    if (pad_) SDL_GameControllerClose(pad_);
    if (ready_) SDL_QuitSubSystem(kSubsystems);
}

// The dead zone works on the length of the stick vector, not on each axis, so the direction is
// kept. Example: x = 16384, y = 0 has length 0.5, which becomes (0.5 - 0.125) / 0.8 = 0.469. The
// max() calls are for -32768, which divides to slightly less than -1.
Vec2 SdlEventPump::stickFromRaw(int16_t x, int16_t y) {
    constexpr float kMin = 0.125f, kMax = 0.925f;
    // SDL's y grows downwards; the game's stick is y up.
    const Vec2 v{std::max(-1.0f, x / 32767.0f), -std::max(-1.0f, y / 32767.0f)};
    const float m = v.length();
    // This also keeps a length of zero out of the division below.
    if (m < kMin) return {};
    // A full diagonal has a length of about 1.41; the cap brings the result back to length 1.
    const float scaled = std::min(1.0f, (m - kMin) / (kMax - kMin));
    return v * (scaled / m);
}

// The last known size stays when the window is gone or reports a zero side, since pointer
// positions are computed from it.
void SdlEventPump::trackWindow(InputSystem& in, uint32_t windowId) {
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int wd = 0, ht = 0;
        SDL_GetWindowSize(w, &wd, &ht);
        if (wd > 0 && ht > 0) in.screen_ = {static_cast<float>(wd), static_cast<float>(ht)};
    }
}

void SdlEventPump::openFirstController(InputSystem& in) {
    for (int i = 0; i < SDL_NumJoysticks() && !pad_; ++i) {
        if (!SDL_IsGameController(i)) continue;
        pad_ = SDL_GameControllerOpen(i);
        // A device that fails to open leaves pad_ null, so the loop tries the next one.
        if (!pad_) continue;
        // Button, axis and removal events carry this instance id, not the device index used for
        // opening.
        padInstance_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad_));
        // Stick events bring one axis at a time; without the reset, the first one would be paired
        // with the previous controller's other axis.
        rawX_ = rawY_ = 0;
        in.gamepad_.setConnected(Gamepad::Device, true);
        Log::info(std::string("input: gamepad connected: ") +
                  (SDL_GameControllerName(pad_) ? SDL_GameControllerName(pad_) : "?"));
    }
}

// Resetting padInstance_ to -1 makes the filters in pump() drop events still queued for the closed
// controller.
void SdlEventPump::closeController(InputSystem& in) {
    if (!pad_) return;
    SDL_GameControllerClose(pad_);
    pad_ = nullptr;
    padInstance_ = -1;
    in.gamepad_.setConnected(Gamepad::Device, false);
    Log::info("input: gamepad disconnected");
}

void SdlEventPump::pump(InputSystem& in) {
    if (!ready_) return;
    using K = PointerEvent::Kind;
    auto pointer = [&](int64_t id, K k, Vec2 p) { in.pointerInput({id, k, p}); };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            if (Engine* eng = Engine::current()) eng->requestQuit();
            break;
        case SDL_WINDOWEVENT:
            trackWindow(in, e.window.windowID);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) in.resized_ = true;
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Keys and buttons let go of while another window has focus never arrive here.
                in.keyboard_.releaseAll();
                // Lifts are lost in the same way, so the touches are canceled here. The scripted
                // touch does not depend on window focus and carries on.
                for (int i = 0; i < in.touches_.count(); ++i)
                    if (const Touch& t = in.touches_.at(i); t.fingerId != TouchScreen::kScriptId)
                        pointer(t.fingerId, K::Cancel, t.position);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Key repeats are dropped, so a held key is set once on press and once on release.
            if (!e.key.repeat) in.keyboard_.set(e.key.keysym.sym, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive as fingers; SDL's mouse copies of them are skipped.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // The size has to be current before the flip below: in a window 600 high, SDL's y =
            // 100 becomes 500.
            trackWindow(in, e.button.windowID);
            const Vec2 p{static_cast<float>(e.button.x), in.screen_.y - static_cast<float>(e.button.y)};
            if (e.type == SDL_MOUSEBUTTONDOWN)
                pointer(TouchScreen::kMouseId, K::Down, p);
            else if (in.touches_.has(TouchScreen::kMouseId))
                pointer(TouchScreen::kMouseId, K::Up, p);
            break;
        }
        case SDL_MOUSEMOTION:
            // Motion with the left button up is hovering, which has no counterpart on a touch
            // screen.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK) &&
                in.touches_.has(TouchScreen::kMouseId))
                pointer(TouchScreen::kMouseId, K::Move,
                        {static_cast<float>(e.motion.x), in.screen_.y - static_cast<float>(e.motion.y)});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const int64_t id = static_cast<int64_t>(e.tfinger.fingerId);
            if (id == TouchScreen::kMouseId || id == TouchScreen::kScriptId)
                break; // ids kept for the mouse and the script
            // SDL gives finger positions as fractions of the window: (0.25, 0.25) at 800 x 600
            // becomes (200, 450).
            const Vec2 p{e.tfinger.x * in.screen_.x, (1.0f - e.tfinger.y) * in.screen_.y};
            if (e.type == SDL_FINGERDOWN)
                pointer(id, K::Down, p);
            else if (in.touches_.has(id))
                pointer(id, e.type == SDL_FINGERMOTION ? K::Move : K::Up, p);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            if (!pad_) openFirstController(in);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // For a removal, which is an instance id; for an added device it is an index, so the
            // case above scans the devices instead of comparing it.
            if (pad_ && e.cdevice.which == padInstance_) {
                closeController(in);
                // Another controller that is already plugged in takes over at once.
                openFirstController(in);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (e.cbutton.which != padInstance_) break;
            for (const auto& [sdl, b] : kPadButtons)
                if (e.cbutton.button == sdl)
                    in.gamepad_.setButton(Gamepad::Device, b, e.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            if (e.caxis.which != padInstance_) break;
            if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                rawX_ = e.caxis.value;
            else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                rawY_ = e.caxis.value;
            else
                break;
            // Both stored axes go in together because the dead zone needs the whole vector. Other
            // axes have left the switch before this point.
            in.gamepad_.setStick(Gamepad::Device, stickFromRaw(rawX_, rawY_));
            break;
        default:
            break;
        }
    }
}

} // namespace engine
