// In every level the level-end panel lies on top of the boss's story panel, and a story panel closes with
// its own button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/common/GameHost.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/input/InputScript.h"
#include "engine/ui/UiLayout.h"
#include "game/core/SaveKeys.h"

namespace {

std::vector<engine::Object*> named(engine::World& world, const std::string& name) {
    std::vector<engine::Object*> out;
    world.forEachObject([&](engine::Object& o) {
        if (o.name == name) out.push_back(&o);
    });
    return out;
}

// Where an object comes in the drawing order; later is on top; -1 when it is not drawn.
int drawnAt(engine::World& world, const engine::Object& o) {
    const auto elements = engine::UiLayout::build(world, {1920, 1080});
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].object == &o) return static_cast<int>(i);
    return -1;
}

} // namespace

TEST(PanelOrderTest, TheLevelEndIsOverTheStoryPanelWhichClosesWithItsButton) {
    int panels = 0;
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
        host.runFrames(120, 1.0 / 60); // the opening fade takes the clicks until it has cleared
        const auto ends = named(host.world(), "Level End Panel");
        ASSERT_EQ(ends.size(), 1u);
        for (engine::Object* story : named(host.world(), "Story Panel")) {
            SCOPED_TRACE(story->path());
            ++panels;
            story->setActive(true);
            ends[0]->setActive(true);
            ASSERT_GE(drawnAt(host.world(), *story), 0) << "the story panel is not shown";
            EXPECT_GT(drawnAt(host.world(), *ends[0]), drawnAt(host.world(), *story));

            ends[0]->setActive(false);
            std::vector<engine::InputEvent> click;
            ASSERT_TRUE(engine::InputScript::parse("0 click \"" + story->path() + "/Close Button\"\n",
                                                   "click", click, err))
                << err;
            host.setInputScript(std::move(click));
            host.runFrames(2, 1.0 / 60);
            EXPECT_FALSE(story->activeSelf()) << "its close button did not hide it";
        }
    }
    EXPECT_GT(panels, 0) << "no level has a story panel";
}
