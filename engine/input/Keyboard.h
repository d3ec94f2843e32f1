#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/input/EdgeButton.h"

namespace engine {

// Keys by SDL key code, named by SDL key names ("Space", "A", "Left", "F11", "Return", "Escape").
class Keyboard {
  public:
    // 0 for a name SDL does not know.
    static int32_t codeOf(std::string_view name);
    // The canonical spelling of a key name ("a" -> "A"); empty when unknown.
    static std::string canonicalName(std::string_view name);

    void set(int32_t code, bool down);
    void releaseAll();
    void beginFrame();

    bool held(int32_t code) const;
    bool down(int32_t code) const;
    bool up(int32_t code) const;
    bool anyDown() const; // some key went down this frame

  private:
    const EdgeButton* find(int32_t code) const;
    std::unordered_map<int32_t, EdgeButton> keys_;
};

} // namespace engine
