#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Json.h"

namespace engine {
class ContentLibrary;
class Store;
} // namespace engine

namespace app {

struct HostOptions {
    std::string contentDir;   // empty: the default content folder
    std::string dataDir;      // empty: the user's data directory
    bool memoryStore = false; // tests that need no file
    uint64_t seed = 1;
    bool window = false; // the windowed game; otherwise headless with silent audio
};

// The composition root shared by both programs and the tests: the engine with every subsystem, the
// content library and the store.
class GameHost {
  public:
    explicit GameHost(HostOptions options);
    ~GameHost();

    // Opens content and the store and adds the subsystems; false with a one-line reason.
    bool start(std::string& error);
    // A scene by name, or by build index when the text is a number.
    bool loadScene(const std::string& nameOrIndex, std::string& error);
    bool loadSceneFile(const std::string& path, std::string& error);
    void frame(double realDelta) { engine_->frame(realDelta); }
    void runFrames(int n, double realDelta);

    engine::Engine& engine() { return *engine_; }
    engine::World& world() { return engine_->world(); }
    engine::Store& store() { return *store_; }
    engine::ContentLibrary& content() { return *content_; }
    const std::string& storeReport() const { return storeReport_; }

    engine::Json dump() const;
    // Feeds the scripted input device (the runner's --input).
    void setInputScript(std::vector<engine::InputEvent> events);
    // Draws the current frame with the software renderer and writes it as a PNG.
    bool screenshot(const std::string& path, std::string& error);

  private:
    HostOptions options_;
    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::ContentLibrary> content_;
    std::shared_ptr<engine::Store> store_;
    std::string storeReport_;
};

} // namespace app
