#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/common/GameHost.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneSource.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/store/Store.h"
#include "game/core/presentation/AudioManager.h"
#include "game/core/presentation/UIAudioManager.h"

// Serves fixture scene files under level names ("Chapter 4-3"), so the scene-name rules can be tested
// without the real levels. Entry i of the list has build index i.
class FixtureScenes : public engine::SceneSource {
  public:
    FixtureScenes(engine::ContentLibrary& lib, std::vector<std::pair<std::string, std::string>> scenes)
        : lib_(lib), scenes_(std::move(scenes)) {}
    int sceneCount() const override { return static_cast<int>(scenes_.size()); }
    int buildIndexOf(const std::string& name) const override {
        for (size_t i = 0; i < scenes_.size(); ++i)
            if (scenes_[i].first == name) return static_cast<int>(i);
        return -1;
    }
    std::string sceneNameAt(int index) const override {
        return index >= 0 && index < sceneCount() ? scenes_[static_cast<size_t>(index)].first : std::string();
    }
    bool loadScene(const std::string& name, engine::World& world, std::string& error) override {
        const int i = buildIndexOf(name);
        if (i < 0) {
            error = "no fixture scene \"" + name + "\"";
            return false;
        }
        return lib_.loadSceneFile(
            std::string(BRANNOK_TEST_FIXTURES) + "/" + scenes_[static_cast<size_t>(i)].second, world, error);
    }

  private:
    engine::ContentLibrary& lib_;
    std::vector<std::pair<std::string, std::string>> scenes_;
};

// The whole game over the real content, with a memory store, frames of a fixed length and fixture scenes
// that stand in for the build list.
class LevelFixture : public ::testing::Test {
  protected:
    static constexpr double kDt = 0.01;

    void SetUp() override {
        host_ = std::make_unique<app::GameHost>(
            app::HostOptions{.contentDir = "", .dataDir = "", .memoryStore = true});
        std::string err;
        ASSERT_TRUE(host_->start(err)) << err;
    }
    void TearDown() override {
        host_.reset();
        engine::Time::setTimeScale(1);
    }

    // Build index 0 is the main menu and 1 the map, as in the game; the scenes after them follow.
    void useScenes(std::vector<std::pair<std::string, std::string>> scenes) {
        scenes.insert(scenes.begin(), {{"Main Menu", "empty.json"}, {"Map Menu", "empty.json"}});
        source_ = std::make_unique<FixtureScenes>(host_->content(), std::move(scenes));
        host_->engine().scenes().setSource(source_.get());
    }
    void load(const std::string& name) {
        std::string err;
        ASSERT_TRUE(host_->engine().scenes().loadNow(name, err)) << err;
    }
    // One fixture file under one scene name.
    void loadAs(const std::string& file, const std::string& name) {
        useScenes({{name, file}});
        load(name);
    }

    void frames(int n) { host_->runFrames(n, kDt); }
    void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }

    // The on-screen "Horizontal" axis, as the arrow buttons set it.
    void runAxis(float value) {
        host_->engine().system<engine::InputSystem>()->setVirtualAxis("Horizontal", value);
    }

    engine::World& world() { return host_->world(); }
    engine::Store& store() { return host_->store(); }
    engine::Object& object(const std::string& path) {
        engine::Object* o = world().findPath(path);
        EXPECT_NE(o, nullptr) << "no object " << path;
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T> T& component(const std::string& path) {
        auto h = object(path).getComponent<T>();
        if (h.empty()) throw std::runtime_error("no component on " + path);
        return *h;
    }
    const std::string& sceneName() { return host_->engine().scenes().activeSceneName(); }

    engine::AudioSource& sound(int index) {
        return *game::AudioManager::instanceAudioManager->soundEffects.at(static_cast<size_t>(index));
    }
    engine::AudioSource& uiSound(int index) {
        return *game::UIAudioManager::instanceUIAudioManager->UIsoundEffects.at(static_cast<size_t>(index));
    }

    std::unique_ptr<app::GameHost> host_;
    std::unique_ptr<FixtureScenes> source_;
};
