/*
 * Keeps an edge-tracking button for each key code that has been set and answers queries by lookup,
 * so a key never set reads false. beginFrame has to come before a frame's set calls.
 */
#include "engine/input/Keyboard.h"

#include <SDL.h>

namespace engine {

int32_t Keyboard::codeOf(std::string_view name) {
    if (name.empty()) return 0;
    // A string_view need not end in a null character, which SDL expects, hence the copy.
    return static_cast<int32_t>(SDL_GetKeyFromName(std::string(name).c_str()));
}

std::string Keyboard::canonicalName(std::string_view name) {
    const int32_t code = codeOf(name);
    return code ? std::string(SDL_GetKeyName(static_cast<SDL_Keycode>(code))) : std::string();
}

void Keyboard::set(int32_t code, bool down) {
    // Dropping code 0 keeps unknown names from sharing an entry.
    if (code) keys_[code].set(1, down);
}

void Keyboard::releaseAll() {
    for (auto& [code, k] : keys_)
        k.releaseAll();
}

void Keyboard::beginFrame() {
    for (auto& [code, k] : keys_)
        k.beginFrame();
}

const EdgeButton* Keyboard::find(int32_t code) const {
    auto it = keys_.find(code);
    return it == keys_.end() ? nullptr : &it->second;
}

bool Keyboard::held(int32_t code) const {
    auto* k = find(code);
    return k && k->held();
}
bool Keyboard::down(int32_t code) const {
    auto* k = find(code);
    return k && k->down();
}
bool Keyboard::anyDown() const {
    for (const auto& [code, k] : keys_)
        if (k.down()) return true;
    return false;
}

bool Keyboard::up(int32_t code) const {
    auto* k = find(code);
    return k && k->up();
}

} // namespace engine
