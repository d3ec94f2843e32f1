/*
 * Gives each test its own engine and steps it by hand. The clock, log and random seed are shared
 * global state, so they are reset before the engine is built and nothing carries over from an
 * earlier test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

// A bare engine with no subsystems: for tests of objects, lifecycle and timed sequences.
class EngineFixture : public ::testing::Test {
  protected:
    static constexpr double kDt = 1.0 / 60.0;
    void SetUp() override {
        engine::Time::reset();
        engine::Log::clear();
        engine::Random::seed(1);
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override { engine_.reset(); }
    engine::World& world() { return engine_->world(); }
    // At the default step, frames(60) advances about one second.
    void frames(int n, double dt = kDt) {
        for (int i = 0; i < n; ++i)
            engine_->frame(dt);
    }
    std::unique_ptr<engine::Engine> engine_;
};
