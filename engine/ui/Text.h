#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

inline std::vector<std::pair<const char*, TextAlignment>> enumNames(TextAlignment) {
    return {
        {"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}};
}

// A line (or a wrapped paragraph) of text in the object's UiRect, centred vertically. fontSize is in canvas
// units, so it scales with the canvas. Texts never take presses.
class Text : public Behaviour {
    ENGINE_BEHAVIOUR(Text, Behaviour)
  public:
    std::string text;
    int fontSize = 14;
    Color color;
    TextAlignment alignment = TextAlignment::Left;
    bool bold = false;

    static void reflect(Reflector<Text>& r);
};

} // namespace engine
