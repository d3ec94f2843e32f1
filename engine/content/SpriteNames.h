#pragma once
#include <map>
#include <string>

namespace engine {

// Every sprite the content names, with the first file that names it: the sprite fields of the components in
// scenes and templates (fields declared with .sprite(), in place or through a scene's "set"), and the frames
// of the animation controllers. The art check walks this list.
class SpriteNames {
  public:
    static std::map<std::string, std::string> collect(const std::string& contentRoot);
};

} // namespace engine
