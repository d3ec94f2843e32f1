#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneSource.h"

namespace engine {

class World;

// The data under content/: the build list, scenes, templates and layer names.
// Every file is outside input: a fault is reported with the file, the object path and the field.
class ContentLibrary : public SceneSource, public std::enable_shared_from_this<ContentLibrary> {
  public:
    explicit ContentLibrary(std::string root);
    static std::string defaultRoot(); // $BRANNOK_CONTENT_DIR, else the source tree's content/

    // Reads build.json and layers.json; false with a message when they are missing or malformed.
    bool open(std::string& error);
    const std::string& root() const { return root_; }

    int sceneCount() const override { return static_cast<int>(build_.size()); }
    int buildIndexOf(const std::string& name) const override;
    std::string sceneNameAt(int index) const override;
    bool loadScene(const std::string& name, World& world, std::string& error) override;
    // Loads a scene file by path (fixtures, tools) whether or not it is in the build list.
    bool loadSceneFile(const std::string& path, World& world, std::string& error);

    // A parsed template file, cached; nullptr with a message when missing or malformed.
    const Json* templateJson(const std::string& name, std::string& error);
    Prefab prefab(const std::string& name, std::string& error);
    std::vector<std::string> templateNames() const;
    std::string scenePath(const std::string& name) const;
    std::string templatePath(const std::string& name) const;

    // A data file within DataLimits; nullopt with "<path>: <reason>" in error.
    static std::optional<Json> readJson(const std::string& path, std::string& error);
    // Relative, no "." or ".." parts, no part too long for a file name.
    static bool isContentName(const std::string& name);

  private:
    std::string root_;
    std::vector<std::string> build_;
    std::map<std::string, Json, std::less<>> templates_;
    std::map<std::string, std::shared_ptr<PrefabSource>, std::less<>> prefabs_;
};

} // namespace engine
