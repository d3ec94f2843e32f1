/*
 * Plays a real slash in a scene of switches and crates, and checks which objects it strikes. The
 * strike depends on the scene's name, so SetUp builds a temporary content folder where one fixture
 * is stored under two level names. Each test calls play(), which starts a host on that folder,
 * loads the named scene, slashes once and records the strongest camera shake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "HeroFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/CameraRig.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/level/CollectCrate.h"
#include "game/core/level/Switch.h"
#include "game/core/presentation/AudioManager.h"
#include "game/enemies/castle/AtraCastleSwitchController.h"
#include "game/frontend/MenuButtons.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The game's content with the strike fixture in place of two level scenes, so that the scene's name is a
// level's name.
class HeroStrikesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game::MenuButtons::isPaused = false;
        const fs::path real = BRANNOK_DEFAULT_CONTENT_DIR;
        // Everything except the scenes and the build list is linked to the real content. Those two
        // are left out because this test writes its own, and writing through a link would change
        // the real files.
        for (const auto& e : fs::directory_iterator(real))
            if (e.path().filename() != "scenes" && e.path().filename() != "build.json")
                fs::create_symlink(e.path(), fs::path(dir_.path()) / e.path().filename());
        dir_.write("build.json", R"({"scenes": ["Chapter 1-1", "Chapter 9"]})");
        std::ifstream in(std::string(BRANNOK_TEST_FIXTURES) + "/strikes.json");
        const std::string scene((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Both scenes hold the same text, so any difference between the results can come from the
        // scene's name alone.
        dir_.write("scenes/Chapter 1-1.json", scene);
        dir_.write("scenes/Chapter 9.json", scene);
    }
    void play(const std::string& scene) {
        host_ = std::make_unique<app::GameHost>(memoryStoreOptions(dir_.path()));
        std::string err;
        ASSERT_TRUE(host_->start(err)) << err;
        ASSERT_TRUE(host_->loadScene(scene, err)) << err;
        host_->runFrames(15, 0.02);
        game::PlayerController::instance->attack1Button();
        auto rig = object("Camera/Main Camera").getComponent<engine::CameraRig>();
        // The shake is sampled after every frame and its peak kept, since a single reading after
        // the 25 frames could miss one that had already died down.
        for (int i = 0; i < 25; ++i) {
            host_->runFrames(1, 0.02);
            strongestShake_ = std::max(strongestShake_, rig->noiseAmplitude);
        }
        ASSERT_FALSE(host_->engine().failed()) << host_->engine().failure();
    }
    int played(int index) {
        return game::AudioManager::instanceAudioManager->soundEffects.at(static_cast<size_t>(index))
            ->playCount();
    }
    // The path must exist in the loaded scene, because the result is dereferenced without a check.
    engine::Object& object(const std::string& path) { return *host_->world().findPath(path); }

    // Declared before host_, so it is destroyed after it: the folder outlasts the host that reads
    // from it.
    TempDir dir_;
    std::unique_ptr<app::GameHost> host_;
    float strongestShake_ = 0;
};

// The scene's switch object carries both kinds of switch component, so each test checks that one
// was struck and that the other was left alone.
TEST_F(HeroStrikesTest, InChapter9TheSlashStrikesTheCastleSwitch) {
    play("Chapter 9");
    EXPECT_TRUE(object("Switch").getComponent<game::AtraCastleSwitchController>()->hasSwitched);
    EXPECT_FALSE(object("Switch").getComponent<game::Switch>()->hasSwitched);
}

TEST_F(HeroStrikesTest, ElsewhereTheOrdinarySwitch) {
    play("Chapter 1-1");
    EXPECT_FALSE(object("Switch").getComponent<game::AtraCastleSwitchController>()->hasSwitched);
    EXPECT_TRUE(object("Switch").getComponent<game::Switch>()->hasSwitched);
}

TEST_F(HeroStrikesTest, EachCrateStruckShakesTheScreen) {
    play("Chapter 1-1");
    EXPECT_TRUE(object("Crate A").getComponent<game::CollectCrate>()->isCollected);
    EXPECT_TRUE(object("Crate B").getComponent<game::CollectCrate>()->isCollected);
    EXPECT_FLOAT_EQ(strongestShake_, 2);
    // The one slash hits the switch and two crates, 1 + 2 = 3 plays.
    EXPECT_EQ(played(2), 3) << "one hit sound for the switch and one per crate";
}

} // namespace
