/*
 * Runs a complete app::GameHost inside each test and drives it by whole frames, so game time moves
 * only when a test asks for it. A test calls start() first, then loads a scene by name or file,
 * steps time, and reads objects by their path in the current world. The helpers all reach through
 * host_, so none of them may be used before start().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/common/GameHost.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/frontend/MenuButtons.h"

// The whole game host over the game's content (or a fixture content folder), 60 frames a second.
class FrontendFixture : public ::testing::Test {
  protected:
    static constexpr double kDt = 1.0 / 60.0;

    static std::string fixture(const std::string& rel) {
        return std::string(BRANNOK_TEST_FIXTURES) + "/" + rel;
    }

    // isPaused is static and outlives the host, so a test that ended paused would otherwise hand
    // that state to the next one.
    void TearDown() override {
        host_.reset();
        game::MenuButtons::isPaused = false;
    }

    // contentDir empty: the game's own content. dataDir empty: a store in memory.
    void start(const std::string& contentDir = {}, const std::string& dataDir = {}) {
        // Some tests start again in a loop. The old host must be gone first, because the
        // assignment below builds the new one before it releases the old.
        host_.reset();
        host_ = std::make_unique<app::GameHost>(
            app::HostOptions{.contentDir = contentDir, .dataDir = dataDir, .memoryStore = dataDir.empty()});
        std::string err;
        ASSERT_TRUE(host_->start(err)) << err;
    }
    void load(const std::string& scene) {
        std::string err;
        ASSERT_TRUE(host_->loadScene(scene, err)) << err;
    }
    void loadFile(const std::string& path) {
        std::string err;
        ASSERT_TRUE(host_->loadSceneFile(path, err)) << err;
    }
    // A failed assertion here leaves only this helper, and the test body runs on.
    void frames(int n) {
        host_->runFrames(n, kDt);
        ASSERT_FALSE(host_->engine().failed()) << host_->engine().failure();
    }
    // Rounds to the nearest frame: 0.35 s is 21 frames, even if the division lands just under 21
    // and would truncate to 20.
    void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }

    // Script lines without their time, applied in the next frame.
    void input(const std::string& lines) {
        std::string text, line, err;
        // The added newline flushes the last line, so callers need not end their text with one.
        for (char c : lines + "\n") {
            if (c != '\n') {
                line += c;
                continue;
            }
            // Stamped with the current unscaled clock, which makes the event due at once whatever
            // the time scale is. Blank lines are dropped.
            if (!line.empty()) text += std::to_string(engine::Time::unscaledClock()) + " " + line + "\n";
            line.clear();
        }
        std::vector<engine::InputEvent> events;
        ASSERT_TRUE(engine::InputScript::parse(text, "test.input", events, err)) << err;
        host_->setInputScript(std::move(events));
    }

    engine::Object* find(const std::string& path) { return host_->world().findPath(path); }
    engine::Object& object(const std::string& path) {
        engine::Object* o = find(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    template <class T> T& component(const std::string& path) {
        auto h = object(path).getComponent<T>();
        if (h.empty()) ADD_FAILURE() << path << " has no such component";
        return *h;
    }
    // Clicks a button as the UI would: nothing when it is not clickable.
    void click(const std::string& path) { component<engine::Button>(path).click(); }
    bool interactable(const std::string& path) { return component<engine::Button>(path).interactable; }
    const std::string& text(const std::string& path) { return component<engine::Text>(path).text; }
    bool active(const std::string& path) { return object(path).activeInHierarchy(); }
    int plays(const std::string& path) { return component<engine::AudioSource>(path).playCount(); }

    std::string sceneName() const { return host_->engine().scenes().activeSceneName(); }
    engine::Store& store() { return host_->store(); }

    std::unique_ptr<app::GameHost> host_;
};
