// Every level scene holds both ad listeners, wired to their buttons: the level pieces (hud_hero,
// level_managers) bring them, and a scene that wires "Last Checkpoint" itself would bypass one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/common/GameHost.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/frontend/AdsManagerController.h"
#include "game/frontend/LevelRewardController.h"

namespace {

// Gathers a handle for every T that forEachObject reaches, several on one object included, so the
// size of the result can prove that a scene holds exactly one.
template <class T> std::vector<engine::Handle<T>> all(engine::World& world) {
    std::vector<engine::Handle<T>> found;
    world.forEachObject([&](engine::Object& o) {
        for (auto& c : o.getComponents<T>())
            found.push_back(c);
    });
    return found;
}

// The button calls exactly `method` on an object that holds `Listener`.
template <class Listener>
void expectCalls(const engine::Handle<engine::Button>& button, const std::string& method, const char* what) {
    // A failed ASSERT in this helper returns from the helper alone, so the calling test goes on to
    // its next check. The order matters: the handle is tested before it is followed, and the size
    // before front(), which an empty list must not be asked for.
    ASSERT_TRUE(button.alive()) << what;
    ASSERT_EQ(button->onClick.size(), 1u) << what;
    const auto& call = button->onClick.front();
    EXPECT_EQ(call.method, method) << what;
    ASSERT_TRUE(call.binding->target.alive()) << what;
    EXPECT_FALSE(call.binding->target->getComponent<Listener>().empty()) << what;
}

} // namespace

// Each level gets a host and an in-memory store of its own, so nothing saved or loaded for one
// level reaches the next.
TEST(LevelAdListenersTest, EveryLevelHoldsBothListenersWiredToTheirButtons) {
    int levels = 0;
    for (std::string_view level : game::SaveKeys::levels) {
        const std::string name(level);
        app::HostOptions options;
        options.memoryStore = true;
        app::GameHost host(options);
        std::string err;
        ASSERT_TRUE(host.start(err)) << err;
        // A level named in the save keys but without a scene file is passed over, and is not
        // counted in `levels`.
        if (!std::filesystem::exists(host.content().scenePath(name))) continue;
        SCOPED_TRACE(name);
        ++levels;
        ASSERT_TRUE(host.loadScene(name, err)) << err;

        const auto ads = all<game::AdsManagerController>(host.world());
        const auto reward = all<game::LevelRewardController>(host.world());
        // Exactly one of each: none would make the [0] below invalid, and a second would go
        // unchecked.
        ASSERT_EQ(ads.size(), 1u);
        ASSERT_EQ(reward.size(), 1u);
        expectCalls<game::AdsManagerController>(ads[0]->lastCheckpointButton, "ShowRewardedAds",
                                                "Last Checkpoint");
        expectCalls<game::LevelRewardController>(reward[0]->levelRewardButton, "ShowLevelRewardAds",
                                                 "the reward button");
        EXPECT_TRUE(reward[0]->levelRewardText.alive());
        EXPECT_TRUE(reward[0]->levelEndRewardPanel.alive());
        EXPECT_TRUE(ads[0]->adsOnImage.alive() && ads[0]->adsOffImage.alive());
    }
    // Without this lower bound the test would pass with nothing checked if no scene file were
    // found.
    EXPECT_GE(levels, 3) << "chapter 1 at least";
}
