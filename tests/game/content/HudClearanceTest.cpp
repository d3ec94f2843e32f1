// The on-screen controls leave the play clear: each chapter-1 level is played by its input script, and in
// every frame no control of the HUD lies over the hero or the ground just ahead of it, on either layout of
// the controls (full for touch and the mouse, the compact strip for keys and gamepads) and at both window
// sizes the game is played at most.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

struct LevelRun {
    const char* scene;
    const char* script;
};
const LevelRun kRuns[] = {{"Chapter 1-1", "chapter_1-1_run.txt"},
                          {"Chapter 1-2", "chapter_1-2_run.txt"},
                          {"Chapter 1-3", "chapter_1-3_run.txt"}};

struct Screen {
    int width, height;
};
const Screen kScreens[] = {{1280, 720}, {1920, 1080}};

bool overlaps(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool isControl(const engine::Object& o) {
    return !o.getComponent<engine::Button>().empty() || !o.getComponent<engine::OnScreenButton>().empty() ||
           !o.getComponent<engine::OnScreenAxisButton>().empty();
}

// The hero's body and the band ahead of it (from its feet a unit down to its head), in the UI's screen
// space: pixels from the bottom-left, y up.
engine::RectF heroAndAhead(const engine::Object& hero, const Screen& s) {
    const engine::WorldView v = engine::SceneDrawer::view(s.width, s.height);
    engine::Vec2 half{0.3f, 0.7f};
    if (auto c = hero.getComponent<engine::CapsuleCollider2D>(); c.alive()) half = c->size() * 0.5f;
    const engine::Vec2 p = hero.position();
    const float facing = hero.localScale().x < 0 ? -1.0f : 1.0f;
    const float x0 = facing > 0 ? p.x - half.x : p.x - half.x - kAhead;
    const float x1 = facing > 0 ? p.x + half.x + kAhead : p.x + half.x;
    const engine::Vec2 a = v.toScreen({x0, p.y + half.y}), b = v.toScreen({x1, p.y - half.y - 1});
    // toScreen is y-down; the UI's rectangles are y-up.
    return {a.x, static_cast<float>(s.height) - b.y, b.x - a.x, b.y - a.y};
}

} // namespace

TEST(HudClearanceTest, NoControlCoversTheHeroOrTheGroundAhead) {
    for (const LevelRun& run : kRuns)
        for (bool compact : {false, true}) {
            SCOPED_TRACE(std::string(run.scene) + (compact ? ", compact controls" : ", full controls"));
            app::HostOptions options;
            options.memoryStore = true;
            app::GameHost host(options);
            startScriptedRun(host, run.scene, run.script);
            if (HasFatalFailure()) return;

            int covered = 0;
            std::string first;
            const std::string unlocked = std::string(run.scene) + std::string(game::SaveKeys::unlocked);
            for (int frame = 0; frame < 100 * 60 && !game::Saves::hasKey(unlocked); ++frame) {
                host.frame(1.0 / 60);
                const auto& level = game::LevelManager::instance;
                const auto& hero = game::PlayerController::instance;
                // Once the level ends the hero walks off and the end panel takes the screen.
                if (!hero.alive() || (level.alive() && level->levelEnded)) continue;
                host.world().forEachObject([&](engine::Object& o) {
                    if (auto c = o.getComponent<engine::CompactUiRect>(); c.alive()) c->setCompact(compact);
                });
                for (const Screen& s : kScreens) {
                    const engine::RectF play = heroAndAhead(hero->gameObject(), s);
                    const auto elements = engine::UiLayout::build(
                        host.world(), {static_cast<float>(s.width), static_cast<float>(s.height)});
                    for (const auto& el : elements)
                        if (isControl(*el.object) && overlaps(el.screenRect, play) && covered++ == 0)
                            first = el.object->path() + " at frame " + std::to_string(frame) + ", " +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                }
            }
            EXPECT_TRUE(game::Saves::hasKey(unlocked)) << "the script did not reach the exit";
            EXPECT_EQ(covered, 0) << "first: " << first;
        }
}
