/*
 * Sets up a running engine for input tests and gives them short ways to feed it. Setup writes an
 * empty scene list into a temporary folder, opens a content library over it and adds an input
 * system. Tests then load a scene from JSON text or hand over a timed input script, step frames
 * and read the results through the shared input pointer.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of Vec2.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
} // namespace engine

// An engine with the headless input system over a content folder of the test's own.
class InputFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The library is opened on this folder just below, so build.json has to be written first.
        dir.write("build.json", R"({"scenes": []})");
        lib = std::make_shared<engine::ContentLibrary>(dir.path());
        std::string err;
        ASSERT_TRUE(lib->open(err)) << err;
        engine_->provide(lib);
        // The engine takes ownership of the system; input only borrows it.
        input = engine_->addSystem(std::make_unique<engine::InputSystem>(false, dir.path()));
    }
    void script(const std::string& text) {
        std::vector<engine::InputEvent> events;
        std::string err;
        // A parse error ends this helper alone; the calling test is marked failed but runs on.
        ASSERT_TRUE(engine::InputScript::parse(text, "test.input", events, err)) << err;
        input->setScript(std::move(events));
    }
    bool loadScene(const std::string& json, std::string& err) {
        // The same file is written each time, so a later call replaces the earlier scene text.
        dir.write("scenes/Test.json", json);
        return lib->loadSceneFile(dir.file("scenes/Test.json"), world(), err);
    }

    TempDir dir;
    std::shared_ptr<engine::ContentLibrary> lib;
    engine::InputSystem* input = nullptr;
};
