/*
 * Gives each test its own running game host, plus short helpers to load a scene, step time and
 * look up objects or components by path. SetUp starts the host before anything else, and the other
 * helpers depend on it.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "app/common/GameHost.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/store/Store.h"

// The whole game over the real content, with an empty in-memory store; scenes from this folder's fixtures.
class PresentationFixture : public ::testing::Test {
  protected:
    static constexpr double kDt = 1.0 / 60.0;

    void SetUp() override { startHost(); }

    void startHost(uint64_t seed = 1) {
        app::HostOptions o;
        o.memoryStore = true;
        o.seed = seed;
        // Assigning here drops any earlier host, so nothing carries over from it.
        host = std::make_unique<app::GameHost>(o);
        std::string error;
        ASSERT_TRUE(host->start(error)) << error;
    }
    void load(const std::string& fixture) {
        std::string error;
        // A failed ASSERT returns from this helper only; callers that must stop need
        // ASSERT_NO_FATAL_FAILURE around the call.
        ASSERT_TRUE(host->loadSceneFile(std::string(BRANNOK_TEST_FIXTURES) + "/" + fixture, error)) << error;
    }
    void frames(int n) { host->runFrames(n, kDt); }

    engine::Object& object(const std::string& path) {
        engine::Object* o = host->world().findPath(path);
        EXPECT_NE(o, nullptr) << "no object " << path;
        // A reference can't be null, so a missing object ends the test by exception.
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T> T& component(const std::string& path) {
        auto h = object(path).getComponent<T>();
        if (!h.alive()) throw std::runtime_error(path + " has no such component");
        return *h;
    }
    engine::Store& store() { return host->store(); }

    std::unique_ptr<app::GameHost> host;
};
