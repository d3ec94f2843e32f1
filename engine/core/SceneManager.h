#pragma once
#include <optional>
#include <string>

namespace engine {

class Engine;
class SceneSource;

// Loads scenes by build index or by name. A load asked for during a frame happens at its end.
class SceneManager {
  public:
    explicit SceneManager(Engine& e) : engine_(e) {}
    void setSource(SceneSource* s) { source_ = s; }
    SceneSource* source() const { return source_; }

    void loadScene(const std::string& name);
    void loadScene(int buildIndex);
    // Loads at once (program start, tests); false with the reason in `error`.
    bool loadNow(const std::string& name, std::string& error);
    bool loadNow(int buildIndex, std::string& error);
    bool pending() const { return pending_.has_value(); }
    void applyPending();

    const std::string& activeSceneName() const { return name_; }
    int activeSceneIndex() const { return index_; }
    std::string sceneNameAt(int index) const;
    int buildIndexOf(const std::string& name) const;

  private:
    Engine& engine_;
    SceneSource* source_ = nullptr;
    std::optional<std::string> pending_;
    std::string name_;
    int index_ = -1;
};

} // namespace engine
