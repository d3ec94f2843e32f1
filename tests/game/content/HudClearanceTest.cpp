// The on-screen controls leave the play clear: every level is played to its exit by its runner (an input
// script or a step plan from the fixtures), and in every frame no control of the HUD lies over the hero or
// the ground just ahead of it, on either layout of the controls (full for touch and the mouse, the compact
// strip for keys and gamepads) and at both window sizes the game is played at most.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ChapterPlay.h"
#include "ScriptedRun.h"
#include "app/common/GameHost.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SceneDrawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CompactUiRect.h"
#include "engine/ui/OnScreenAxisButton.h"
#include "engine/ui/OnScreenButton.h"
#include "engine/ui/UiLayout.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/LevelManager.h"

namespace {

// How far ahead of the hero the ground must stay in view, in world units.
constexpr float kAhead = 4;
constexpr double kDt = 1.0 / 60;

struct Screen {
    int width, height;
};
const Screen kScreens[] = {{1280, 720}, {1920, 1080}};

// A chapter's levels played in one store from the map, as its play test plays them; or, with no level before
// it named, a chapter-1 level played alone by its input script.
struct Playthrough {
    const char* name;
    const char* clearedBefore; // the level the first one follows on the map
    std::vector<ChapterPlay::Run> levels;
    int soulPointsTotal = 0;
    int hpUpgrade = 100;
};

// Every level, with the runner its chapter's play test uses (*_run.txt an input script, *_plan.txt a step
// plan). A level whose scene is not in the content yet is left out until it lands with its runner.
const Playthrough kPlaythroughs[] = {
    {"Chapter1_1", nullptr, {{"Chapter 1-1", "chapter_1-1_run.txt"}}},
    {"Chapter1_2", nullptr, {{"Chapter 1-2", "chapter_1-2_run.txt"}}},
    {"Chapter1_3", nullptr, {{"Chapter 1-3", "chapter_1-3_run.txt"}}},
    {"Chapter2",
     "Chapter 1-3",
     {{"Chapter 2-1", "chapter_2-1_plan.txt"},
      {"Chapter 2-2", "chapter_2-2_plan.txt"},
      {"Chapter 2-3", "chapter_2-3_plan.txt"}}},
    // Enough for the captain's price on the paying way.
    {"Chapter3",
     "Chapter 2-3",
     {{"Chapter 3-1", "chapter_3-1_plan.txt"},
      {"Chapter 3-2", "chapter_3-2_plan.txt"},
      {"Chapter 3-3", "chapter_3-3_pay_plan.txt", false, 1, false}},
     300},
    {"Chapter3_3Fight", "Chapter 3-2", {{"Chapter 3-3", "chapter_3-3_fight_plan.txt"}}},
    {"Chapter4",
     "Chapter 3-3",
     {{"Chapter 4-1", "chapter_4-1_plan.txt"},
      {"Chapter 4-2", "chapter_4-2_plan.txt"},
      {"Chapter 4-3", "chapter_4-3_plan.txt"}}},
    {"Chapter5",
     "Chapter 4-3",
     {{"Chapter 5-1", "chapter_5-1_plan.txt"},
      {"Chapter 5-2", "chapter_5-2_plan.txt"},
      {"Chapter 5-3", "chapter_5-3_plan.txt"}}},
    {"Chapter6",
     "Chapter 5-3",
     {{"Chapter 6-1", "chapter_6-1_plan.txt"},
      {"Chapter 6-2", "chapter_6-2_plan.txt"},
      {"Chapter 6-3", "chapter_6-3_plan.txt"}}},
    {"Chapter7",
     "Chapter 6-3",
     {{"Chapter 7-1", "chapter_7-1_plan.txt"},
      {"Chapter 7-2", "chapter_7-2_plan.txt"},
      {"Chapter 7-3", "chapter_7-3_plan.txt"}}},
    {"Chapter8",
     "Chapter 7-3",
     {{"Chapter 8-1", "chapter_8-1_plan.txt"},
      {"Chapter 8-2", "chapter_8-2_plan.txt"},
      {"Chapter 8-3", "chapter_8-3_plan.txt"}}},
    // The king's darkballs are walked into, as in the chapter's own run.
    {"Chapter9", "Chapter 8-3", {{"Chapter 9", "chapter_9_plan.txt"}}, 0, 200},
};

bool overlaps(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool isControl(const engine::Object& o) {
    return !o.getComponent<engine::Button>().empty() || !o.getComponent<engine::OnScreenButton>().empty() ||
           !o.getComponent<engine::OnScreenAxisButton>().empty();
}

// The hero's body, and the band ahead of it from a unit below its feet up to its head, in the UI's screen
// space: pixels from the bottom-left, y up.
struct PlayRects {
    engine::RectF hero, ahead;
};
PlayRects heroAndAhead(const engine::Object& hero, const Screen& s) {
    const engine::WorldView v = engine::SceneDrawer::view(s.width, s.height);
    engine::Vec2 half{0.3f, 0.7f};
    if (auto c = hero.getComponent<engine::CapsuleCollider2D>(); c.alive()) half = c->size() * 0.5f;
    const engine::Vec2 p = hero.position();
    const float facing = hero.localScale().x < 0 ? -1.0f : 1.0f;
    const auto rect = [&](float x0, float x1, float bottom) {
        const engine::Vec2 a = v.toScreen({x0, p.y + half.y}), b = v.toScreen({x1, bottom});
        // toScreen is y-down; the UI's rectangles are y-up.
        return engine::RectF{a.x, static_cast<float>(s.height) - b.y, b.x - a.x, b.y - a.y};
    };
    // The band runs from the hero's back, so it takes in the ground under its feet too.
    const float back = p.x - facing * half.x, reach = p.x + facing * (half.x + kAhead);
    return {rect(p.x - half.x, p.x + half.x, p.y - half.y),
            rect(std::min(back, reach), std::max(back, reach), p.y - half.y - 1)};
}

// Counts the covered moments of the run and describes the first, for the failure message.
struct Clearance {
    std::string scene;
    int frame = 0, covered = 0;
    std::string first;

    void check(app::GameHost& host) {
        const std::string& now = host.engine().scenes().activeSceneName();
        if (now != scene) scene = now, frame = 0;
        ++frame;
        const auto& level = game::LevelManager::instance;
        const auto& hero = game::PlayerController::instance;
        // Once the level ends the hero walks off and the end panel takes the screen.
        if (!hero.alive() || (level.alive() && level->levelEnded)) return;
        std::vector<engine::Handle<engine::CompactUiRect>> compacts;
        host.world().forEachObject([&](engine::Object& o) {
            if (auto c = o.getComponent<engine::CompactUiRect>(); c.alive()) compacts.push_back(c);
        });
        std::vector<bool> was;
        for (const auto& c : compacts)
            was.push_back(c->compact());
        for (bool compact : {false, true}) {
            for (const auto& c : compacts)
                c->setCompact(compact);
            for (const Screen& s : kScreens)
                check(host, hero->gameObject(), s, compact);
        }
        // The run goes on with the layout the game chose.
        for (size_t i = 0; i < compacts.size(); ++i)
            compacts[i]->setCompact(was[i]);
    }

    void check(app::GameHost& host, const engine::Object& hero, const Screen& s, bool compact) {
        const PlayRects play = heroAndAhead(hero, s);
        const auto elements = engine::UiLayout::build(
            host.world(), {static_cast<float>(s.width), static_cast<float>(s.height)});
        for (const auto& el : elements) {
            if (!isControl(*el.object)) continue;
            const bool onHero = overlaps(el.screenRect, play.hero);
            if (!onHero && !overlaps(el.screenRect, play.ahead)) continue;
            if (covered++ > 0) continue;
            first = scene + ", frame " + std::to_string(frame) + ", " + std::to_string(s.width) + "x" +
                    std::to_string(s.height) + (compact ? " compact" : " full") +
                    " controls: " + el.object->path() + " covers " +
                    (onHero ? "the hero" : "the ground ahead") + " (hero at " +
                    std::to_string(hero.position().x) + ", " + std::to_string(hero.position().y) + ")";
        }
    }
};

class HudClearanceTest : public testing::TestWithParam<Playthrough> {};

} // namespace

TEST_P(HudClearanceTest, NoControlCoversTheHeroOrTheGroundAhead) {
    const Playthrough& play = GetParam();
    std::vector<ChapterPlay::Run> levels;
    for (const ChapterPlay::Run& r : play.levels) {
        if (std::filesystem::exists(std::string(BRANNOK_TEST_FIXTURES) + "/" + r.plan)) {
            levels.push_back(r);
            continue;
        }
        const std::string scene = std::string(BRANNOK_DEFAULT_CONTENT_DIR) + "/scenes/" + r.scene + ".json";
        ASSERT_FALSE(std::filesystem::exists(scene)) << r.scene << " has no runner " << r.plan;
    }
    if (levels.empty()) GTEST_SKIP() << "no level built yet";

    Clearance clearance;
    const auto watch = [&](app::GameHost& host) { clearance.check(host); };
    if (play.clearedBefore) {
        ChapterPlay::play(
            levels, play.clearedBefore, [] {}, play.soulPointsTotal, play.hpUpgrade, watch);
    } else {
        app::HostOptions options;
        options.memoryStore = true;
        app::GameHost host(options);
        startScriptedRun(host, levels[0].scene, levels[0].plan);
        if (HasFatalFailure()) return;
        const std::string unlocked = levels[0].scene + std::string(game::SaveKeys::unlocked);
        for (int frame = 0; frame < 100 * 60 && !game::Saves::hasKey(unlocked); ++frame) {
            host.frame(kDt);
            watch(host);
        }
        EXPECT_TRUE(game::Saves::hasKey(unlocked)) << "the script did not reach the exit";
    }
    EXPECT_EQ(clearance.covered, 0) << clearance.covered
                                    << " covered moments; the first: " << clearance.first;
}

// One test per playthrough, so that CTest runs them side by side.
INSTANTIATE_TEST_SUITE_P(EveryLevel, HudClearanceTest, testing::ValuesIn(kPlaythroughs),
                         [](const testing::TestParamInfo<Playthrough>& info) { return info.param.name; });
