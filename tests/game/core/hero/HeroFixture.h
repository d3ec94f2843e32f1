#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DummyEnemy.h"
#include "app/common/GameHost.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Published.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/ui/Button.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/presentation/AudioManager.h"
#include "game/enemies/forest/SpiderWebSpinnerController.h"
#include "game/frontend/MenuButtons.h"

inline app::HostOptions memoryStoreOptions(const std::string& contentDir = "") {
    app::HostOptions o;
    o.contentDir = contentDir;
    o.memoryStore = true;
    return o;
}

// The playground scene through the whole game host, one fixed step per frame.
class HeroFixture : public ::testing::Test {
  protected:
    static constexpr double kDt = 0.02;

    void SetUp() override {
        game::MenuButtons::isPaused = false;
        engine::PublishedInstances::resetAll();
        host_ = std::make_unique<app::GameHost>(memoryStoreOptions());
        std::string err;
        ASSERT_TRUE(host_->start(err)) << err;
    }
    void TearDown() override {
        host_.reset();
        game::MenuButtons::isPaused = false;
    }

    // Store contents are set between start and load, as a previous run would have left them.
    void load(const std::string& scene = "playground") {
        std::string err;
        ASSERT_TRUE(host_->loadSceneFile(std::string(BRANNOK_TEST_FIXTURES) + "/" + scene + ".json", err))
            << err;
    }
    void frames(int n) {
        host_->runFrames(n, kDt);
        ASSERT_FALSE(host_->engine().failed()) << host_->engine().failure();
    }
    // Lets the hero land and settle after the load.
    void settle() { frames(15); }
    void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }

    // Scripted input lines without their time: applied in the next frame. Each call replaces the script, so
    // a pad connected earlier is connected again first (the script checks that the pad is there).
    void input(const std::string& lines) {
        std::string text = padConnected_ ? "0 pad connect\n" : "", line, err;
        for (char c : lines + "\n") {
            if (c != '\n') {
                line += c;
                continue;
            }
            if (line == "pad connect") padConnected_ = true;
            if (line == "pad disconnect") padConnected_ = false;
            if (!line.empty()) text += "0 " + line + "\n";
            line.clear();
        }
        std::vector<engine::InputEvent> events;
        ASSERT_TRUE(engine::InputScript::parse(text, "test", events, err)) << err;
        host_->setInputScript(std::move(events));
    }
    engine::InputSystem& inputSystem() { return *host_->engine().system<engine::InputSystem>(); }

    engine::World& world() { return host_->world(); }
    engine::Object& object(const std::string& path) {
        engine::Object* o = world().findPath(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    game::PlayerController& hero() { return *game::PlayerController::instance; }
    game::PlayerHealthController& health() { return *game::PlayerHealthController::instance; }
    engine::RigidBody2D& body() { return *hero().theRB; }
    engine::Vec2 velocity() { return body().velocity(); }
    engine::Animator& heroAnim() { return *hero().anim; }
    std::string heroState() { return heroAnim().currentState(); }
    engine::Button& button(const std::string& name) {
        return *object("HUD/Canvas/" + name).getComponent<engine::Button>();
    }
    DummyEnemy& enemy(const std::string& name) { return *object(name).getComponent<DummyEnemy>(); }

    // Puts an enemy where the hero's sword reaches, `ahead` units in front of the hero.
    void placeEnemy(const std::string& name, float ahead) {
        const engine::Vec2 p = hero().gameObject().position();
        object(name).setPosition({p.x + ahead * (hero().m_FacingRight ? 1.0f : -1.0f), p.y});
    }

    // How often entry `index` of the game sound list has been played.
    int played(int index) {
        return game::AudioManager::instanceAudioManager->soundEffects.at(static_cast<size_t>(index))
            ->playCount();
    }

    std::unique_ptr<app::GameHost> host_;
    bool padConnected_ = false;
};
