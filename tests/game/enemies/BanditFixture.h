#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/common/GameHost.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Time.h"
#include "engine/core/Published.h"
#include "engine/core/World.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/Saves.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/BossActivation.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/AudioManager.h"
#include "game/core/presentation/ScreenShakeController.h"
#include "game/enemies/bandits/BanditAssassinController.h"
#include "game/enemies/bandits/BanditBossController.h"
#include "game/enemies/bandits/BanditBowmanController.h"
#include "game/enemies/bandits/BanditMeleeController.h"
#include "game/frontend/MenuButtons.h"

// A fixture scene through the whole game host, one fixed step per frame. Published instances outlive scenes,
// so every test starts with none published.
class BanditFixture : public ::testing::Test {
  protected:
    static constexpr double kDt = 0.02;

    void SetUp() override {
        game::MenuButtons::isPaused = false;
        engine::PublishedInstances::resetAll();
        app::HostOptions options;
        options.memoryStore = true;
        host_ = std::make_unique<app::GameHost>(options);
        std::string err;
        ASSERT_TRUE(host_->start(err)) << err;
    }
    void TearDown() override { host_.reset(); }
    // A fresh game with an empty store, for tables whose rows each need one.
    void restart() {
        TearDown();
        SetUp();
    }

    // Store keys are written between start and load, as an earlier run would have left them.
    void load(const std::string& scene = "bandits") {
        std::string err;
        ASSERT_TRUE(host_->loadSceneFile(std::string(BRANNOK_TEST_FIXTURES) + "/" + scene + ".json", err))
            << err;
        frames(2);
    }
    void frames(int n) {
        host_->runFrames(n, kDt);
        ASSERT_FALSE(host_->engine().failed()) << host_->engine().failure();
    }
    void seconds(double s) { frames(static_cast<int>(s / kDt + 0.5)); }

    engine::World& world() { return host_->world(); }
    engine::Object& object(const std::string& path) {
        engine::Object* o = world().findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T> T& component(const std::string& path) {
        auto h = object(path).getComponent<T>();
        if (!h.alive()) throw std::runtime_error(path + " has no such component");
        return *h;
    }
    int countNamed(const std::string& name) {
        int n = 0;
        world().forEachObject([&](engine::Object& o) { n += o.name == name && o.alive(); });
        return n;
    }

    game::PlayerController& hero() { return *game::PlayerController::instance; }
    game::PlayerHealthController& health() { return *game::PlayerHealthController::instance; }
    game::LevelManager& level() { return *game::LevelManager::instance; }
    // Puts the hero at a world position and keeps it from falling or sliding.
    void placeHero(engine::Vec2 p) {
        hero().gameObject().setPosition(p);
        hero().theRB->setVelocity({0, 0});
    }
    // How often entry `index` of the game sound list has been played.
    int played(int index) {
        return game::AudioManager::instanceAudioManager->soundEffects.at(static_cast<size_t>(index))
            ->playCount();
    }
    bool playing(int index) {
        return game::AudioManager::instanceAudioManager->soundEffects.at(static_cast<size_t>(index))
            ->isPlaying();
    }
    // The patrolling-enemy behaviour on an object, whichever member it is.
    static game::PatrolEnemyCore& patrolOn(engine::Object& o) {
        for (const auto& c : o.components())
            if (auto* p = dynamic_cast<game::PatrolEnemyCore*>(c.get())) return *p;
        throw std::runtime_error(o.path() + " has no patroller");
    }
    float shakeTimer() { return game::ScreenShakeController::instanceScreenShakeController->shakeTimer; }

    std::unique_ptr<app::GameHost> host_;
};
