#pragma once
#include <memory>
#include <string>

#include "EventCounter.h"
#include "engine/anim/AnimInstall.h"
#include "engine/anim/AnimSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/content/ContentLibrary.h"
#include "support/EngineFixture.h"

// A bare engine with the anim system, reading controllers from tests/engine/anim/fixtures.
// Frames are 1/64 s so clip times add up exactly.
class AnimFixture : public EngineFixture {
  protected:
    static constexpr double kStep = 1.0 / 64.0;

    void SetUp() override {
        EngineFixture::SetUp();
        engine_->provide(std::make_shared<engine::ContentLibrary>(BRANNOK_TEST_FIXTURES));
        engine::SubsystemOptions options;
        options.contentDir = BRANNOK_TEST_FIXTURES;
        engine::installAnim(*engine_, options);
        ASSERT_FALSE(engine_->failed()) << engine_->failure();
    }

    void step(int n = 1) { frames(n, kStep); }

    // An object with an event counter and an animator playing `controller`.
    engine::Handle<engine::Animator> make(const std::string& controller, const std::string& name = "Hero") {
        auto o = world().createObject(name);
        counter = o->addComponent<EventCounter>();
        auto a = o->addComponent<engine::Animator>();
        a->setController(controller);
        return a;
    }

    engine::Handle<EventCounter> counter;
};
