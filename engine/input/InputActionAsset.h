#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/input/Gamepad.h"

namespace engine {

// An action map file, content/input/<asset>.json:
//   {"name": "PlayerActions",
//    "maps": [{"name": "BrannokControls",
//              "actions": [{"name": "Jump", "type": "Button", "bindings": ["<Gamepad>/buttonSouth"]}, ...]}]}
// Actions are of type "Button"; a binding is a gamepad control path "<Gamepad>/buttonSouth", "buttonEast",
// "buttonWest", "buttonNorth" or "rightShoulder". An action is pressed while any of its bindings is held.
class InputActionAsset {
  public:
    struct Action {
        std::string name;
        std::vector<PadButton> bindings;
    };
    struct Map {
        std::string name;
        std::vector<Action> actions;
        const Action* action(const std::string& n) const;
    };

    // `name` is a content name; the file is <contentDir>/input/<name>.json.
    static std::shared_ptr<InputActionAsset> load(const std::string& contentDir, const std::string& name,
                                                  std::string& error);
    // `file` names the source in errors.
    static std::shared_ptr<InputActionAsset> parse(const Json& doc, const std::string& file,
                                                   std::string& error);

    const std::string& name() const { return name_; }
    const std::string& file() const { return file_; }
    const std::vector<Map>& maps() const { return maps_; }
    const Map* map(const std::string& n) const;

  private:
    std::string name_, file_;
    std::vector<Map> maps_;
};

} // namespace engine
