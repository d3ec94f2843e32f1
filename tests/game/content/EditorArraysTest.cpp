// Every editor-filled list may come short: each built scene is loaded, every list field of every behaviour
// in it is emptied before the first frame, and the scene is played a few seconds with the hero standing by
// each enemy in turn. No read may go past a list's end (an empty list has no storage, so one would crash
// here; the sanitizer build catches the rest), and nothing reports a fault.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/common/GameHost.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Json.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Published.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "game/core/hero/PlayerController.h"
#include "game/enemies/base/EnemiesBase.h"

namespace {

constexpr double kDt = 1.0 / 60;

// The classes with editor lists and the lists they read by index, each read bounded. A class that brings
// a new list adds it here once its reads are bounded.
const std::map<std::string, std::set<std::string>> kListReaders = {
    {"AtraDemonessController", {"points"}},
    {"AtraKingController", {"bsPoints", "brokenStones"}},
    {"AudioManager", {"soundEffects", "doorSFX"}},
    {"BrannokUpgradeSystem",
     {"skills", "skillDisplayImages", "lockImages", "completedPurchaseCrystals", "skillsParticles"}},
    {"ButtonLinksController", {"links"}},
    {"CargoChestController", {"imagesToActivate"}},
    {"CheckpointController", {"checkpoints"}},
    {"CollectCrate", {"soulPointsIns", "healthPointsIns"}},
    {"DisappearingPlatformController", {"cloudSFX"}},
    {"LSManager", {"allPoints"}},
    {"MovingPlatform", {"points"}},
    {"PickUp", {"soulPointsIns", "healthPointsIns"}},
    {"PlayerController", {"banditAssassin", "banditAssassinActivatePoint"}},
    {"StoryTellerController", {"rendererBrannok", "buttonBrannok"}},
    {"TheElkAndTheRavenController", {"imagesToActivate"}},
    {"UIAudioManager", {"UIsoundEffects"}},
    {"VampireBatController", {"points"}},
};

// Setting a list to [] needs no reference resolved and no template; anything else is a fault of the test.
class EmptyingContext : public engine::LoadContext {
  public:
    void fail(const std::string& message) override { ADD_FAILURE() << message; }
    void resolveObject(const std::string&, std::function<std::string(engine::Object&)>) override {}
    engine::Prefab prefab(const std::string&) override { return {}; }
};

std::vector<std::string> builtScenes() {
    std::string err;
    const auto build =
        engine::ContentLibrary::readJson(engine::ContentLibrary::defaultRoot() + "/build.json", err);
    std::vector<std::string> names;
    if (build)
        for (const auto& s : (*build)["scenes"])
            names.push_back(s.get<std::string>());
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string n;
    for (char c : info.param)
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

class EditorArraysTest : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(EditorArraysTest, EveryListEmptiedThePlayGoesOnWithoutReadingPastAnEnd) {
    engine::PublishedInstances::resetAll();
    app::HostOptions options;
    options.memoryStore = true;
    app::GameHost host(options);
    std::string err;
    ASSERT_TRUE(host.start(err)) << err;
    ASSERT_TRUE(host.loadScene(GetParam(), err)) << err;

    EmptyingContext context;
    std::vector<engine::Vec2> enemies;
    host.world().forEachObject([&](engine::Object& o) {
        for (const auto& c : o.components()) {
            if (dynamic_cast<game::EnemiesBase*>(c.get())) enemies.push_back(o.position());
            c->type().forEachField([&](const engine::FieldInfo& f) {
                if (f.typeName != std::string("list") || !f.settable || !f.load) return;
                f.load(*c, engine::Json::array(), context);
                // The engine's own lists (a button's calls, the input's events) are walked, never indexed.
                if (std::string_view(typeid(*c).name()).substr(0, 6) != "N4game") return;
                const auto reader = kListReaders.find(c->type().name);
                EXPECT_TRUE(reader != kListReaders.end() && reader->second.count(f.name))
                    << o.path() << ": " << c->type().name << "." << f.name
                    << " is a list this test's table does not name";
            });
        }
    });

    // The hero walks on and swings twice a second, so that the enemies it meets notice it, fight and die.
    std::string script = "0 axis Horizontal 1\n";
    for (int i = 0; i < 2 * (4 + static_cast<int>(enemies.size())); ++i)
        script +=
            std::to_string(0.5 * i + 0.1) + " key J down\n" + std::to_string(0.5 * i + 0.15) + " key J up\n";
    std::vector<engine::InputEvent> events;
    ASSERT_TRUE(engine::InputScript::parse(script, "swings", events, err)) << err;
    host.setInputScript(std::move(events));
    host.runFrames(120, kDt);
    for (const engine::Vec2& at : enemies) {
        const auto& hero = game::PlayerController::instance;
        if (hero.alive()) hero->gameObject().setPosition(at + engine::Vec2{-1, 0.5f});
        host.runFrames(30, kDt);
    }
    EXPECT_FALSE(host.engine().failed()) << host.engine().failure();
}

INSTANTIATE_TEST_SUITE_P(BuiltScenes, EditorArraysTest, testing::ValuesIn(builtScenes()), testName);
