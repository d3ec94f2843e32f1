// In every level, a boss's story panel and a darkening overlay lie over the play without taking its presses:
// an on-screen control under one still works while it is shown. Keyboard scripts would not catch a panel
// swallowing touches, so the test presses the on-screen button itself, moved under the panel's rectangle.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/common/GameHost.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/ui/CompactUiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/core/SaveKeys.h"
#include "game/core/hero/PlayerController.h"

namespace {

constexpr double kDt = 1.0 / 60;
constexpr const char* kButton = "HUD/Canvas/Slash Button";

std::vector<engine::Object*> overlays(engine::World& world) {
    std::vector<engine::Object*> out;
    world.forEachObject([&](engine::Object& o) {
        if ((o.name == "Story Panel" || o.name == "Dark Screen") && o.getComponent<engine::Image>().alive())
            out.push_back(&o);
    });
    return out;
}

struct Rect {
    engine::Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
};

Rect rectOf(const engine::UiRect& r) {
    return {r.anchorMin, r.anchorMax, r.pivot, r.anchoredPosition, r.sizeDelta};
}

// The button takes the overlay's rectangle, so a click at its centre lands on the overlay too.
void place(engine::UiRect& button, const Rect& r) {
    button.anchorMin = r.anchorMin;
    button.anchorMax = r.anchorMax;
    button.pivot = r.pivot;
    button.anchoredPosition = r.anchoredPosition;
    button.sizeDelta = r.sizeDelta;
}

} // namespace

TEST(OverlayPressTest, StoryPanelsAndDarkScreensLetTheOnScreenControlsUnderThemWork) {
    int shown = 0;
    for (std::string_view level : game::SaveKeys::levels) {
        const std::string scene(level);
        app::HostOptions options;
        options.memoryStore = true;
        app::GameHost host(options);
        std::string err;
        ASSERT_TRUE(host.start(err)) << err;
        if (!std::filesystem::exists(host.content().scenePath(scene))) continue;
        SCOPED_TRACE(scene);
        ASSERT_TRUE(host.loadScene(scene, err)) << err;
        host.runFrames(120, kDt); // the opening fade takes the presses until it has cleared
        engine::World& world = host.world();
        engine::Object* button = world.findPath(kButton);
        ASSERT_NE(button, nullptr);
        // The button stays where the test puts it, whichever layout the input would choose.
        if (auto compact = button->getComponent<engine::CompactUiRect>(); compact.alive())
            compact->setEnabled(false);
        auto& rect = *button->getComponent<engine::UiRect>();
        const Rect home = rectOf(rect);

        for (engine::Object* overlay : overlays(world)) {
            SCOPED_TRACE(overlay->path());
            ++shown;
            overlay->setActive(true);
            overlay->getComponent<engine::Image>()->color.a = 1;
            place(rect, rectOf(*overlay->getComponent<engine::UiRect>()));
            auto& hero = *game::PlayerController::instance;
            hero.attack1check = false;
            std::vector<engine::InputEvent> click;
            ASSERT_TRUE(
                engine::InputScript::parse(std::string("0 click \"") + kButton + "\"\n", "click", click, err))
                << err;
            host.setInputScript(std::move(click));
            host.runFrames(1, kDt);
            EXPECT_TRUE(hero.attack1check) << "the press did not reach the button under it";

            overlay->setActive(false);
            place(rect, home);
            host.runFrames(60, kDt); // the swing ends before the next press
        }
    }
    EXPECT_GT(shown, 0);
}
