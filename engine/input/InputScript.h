#pragma once
#include <string>
#include <vector>

namespace engine {

// One scripted input event: at `time` real seconds from the start, a verb and its arguments.
struct InputEvent {
    enum class Verb {
        Axis,
        Press,
        Release,
        Click,
        Key,
        PadConnect,
        PadDisconnect,
        PadButton,
        PadStick,
        Drag,
        // Handed to the platform services (see InputSystem::setServiceScript).
        VideoComplete,
        VideoSkip,
        VideoFill,
        Clock
    };
    double time = 0;
    Verb verb = Verb::Axis;
    std::string name;   // axis, button, object path, key, pad button or video placement
    float x = 0, y = 0; // axis value; stick; drag in pixels
    bool down = false;  // key and pad button; video fill on
    double seconds = 0; // clock
    int line = 0;
};

// Reads the runner's input scripts: one event a line, '#' starts a comment,
//   TIME axis NAME VALUE | press NAME | release NAME | click OBJECT_PATH | key NAME down|up
//   TIME pad connect | pad disconnect | pad button NAME down|up | pad stick X Y | drag DX DY
//   TIME video complete | video skip | video fill on|off [PLACEMENT] | clock SECONDS
// Names with spaces are written in double quotes. Events must be in time order.
class InputScript {
  public:
    static bool parse(const std::string& text, const std::string& file, std::vector<InputEvent>& out,
                      std::string& error);
    static bool load(const std::string& path, std::vector<InputEvent>& out, std::string& error);
};

} // namespace engine
