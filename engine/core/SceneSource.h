#pragma once
#include <string>

namespace engine {

class World;

// Where scenes come from: the build list and the scene files.
class SceneSource {
  public:
    virtual ~SceneSource() = default;
    virtual int sceneCount() const = 0;
    virtual int buildIndexOf(const std::string& name) const = 0; // -1 when not in the build list
    virtual std::string sceneNameAt(int index) const = 0;        // "" when out of range
    // Builds the scene's objects into the world; false with a message naming file, object and field.
    virtual bool loadScene(const std::string& name, World& world, std::string& error) = 0;
};

} // namespace engine
