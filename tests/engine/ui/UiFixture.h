/*
 * Gives UI tests an engine with input and UI systems, a temporary content folder and a component
 * that logs the calls it receives. A test writes its scene as JSON, loads it into the fixture's
 * world, optionally feeds scripted input, and then looks objects up by path to inspect them. The
 * scene loader and the input system work from the same folder.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Reflect.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace engine {
// GoogleTest finds this by argument-dependent lookup, so it has to stay in Vec2's namespace for
// failed comparisons to print coordinates.
inline void PrintTo(const Vec2& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ")";
}
} // namespace engine

// Records what buttons call on it.
class ClickProbe : public engine::Behaviour {
    ENGINE_BEHAVIOUR(ClickProbe, engine::Behaviour)
  public:
    std::vector<std::string> calls;
    void bump() { calls.push_back("bump"); }
    void count(int n) { calls.push_back("count " + std::to_string(n)); }
    // std::to_string writes six decimals, so 1.5 is logged as "scale 1.500000".
    void scale(float f) { calls.push_back("scale " + std::to_string(f)); }
    void say(std::string s) { calls.push_back("say " + s); }
    void flag(bool b) { calls.push_back(b ? "flag true" : "flag false"); }
    void action(engine::ActionContext) {}
    static void reflect(engine::Reflector<ClickProbe>& r);
};

// An engine with the headless input and UI systems over a content folder of the test's own.
// The screen is the reference 1920 x 1080, so canvas units are pixels.
class UiFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir.write("build.json", R"({"scenes": []})");
        lib = std::make_shared<engine::ContentLibrary>(dir.path());
        std::string err;
        // A fatal failure in SetUp keeps the test body from running, so tests can count on an open
        // library.
        ASSERT_TRUE(lib->open(err)) << err;
        engine_->provide(lib);
        input = engine_->addSystem(std::make_unique<engine::InputSystem>(false, dir.path()));
        ui = engine_->addSystem(std::make_unique<engine::UiSystem>(*engine_));
    }
    void script(const std::string& text) {
        std::vector<engine::InputEvent> events;
        std::string err;
        ASSERT_TRUE(engine::InputScript::parse(text, "test.input", events, err)) << err;
        input->setScript(std::move(events));
    }
    bool loadScene(const std::string& json, std::string& err) {
        dir.write("scenes/Test.json", json);
        return lib->loadSceneFile(dir.file("scenes/Test.json"), world(), err);
    }
    // The assertion leaves only this helper. The calling test carries on after a failed load
    // unless it checks for fatal failures itself.
    void mustLoad(const std::string& json) {
        std::string err;
        ASSERT_TRUE(loadScene(json, err)) << err;
    }
    engine::Object& object(const std::string& path) {
        engine::Object* o = world().findPath(path);
        EXPECT_TRUE(o) << path;
        return *o;
    }
    // The reference points into the component, so it must not be used once that object is
    // destroyed.
    std::vector<std::string>& calls(const std::string& path = "Probe") {
        return object(path).getComponent<ClickProbe>()->calls;
    }

    TempDir dir;
    std::shared_ptr<engine::ContentLibrary> lib;
    // Both systems are handed to the engine as unique_ptr, so these pointers only borrow them.
    engine::InputSystem* input = nullptr;
    engine::UiSystem* ui = nullptr;
};
