/*
 * Covers death, respawn, restart and leaving for the map, as timelines measured from the button
 * press or call. The tests die through the die helper, ask for a respawn, and then check the fade
 * flags, the hero's position and the return of control. Checkpoints feed into this through the
 * shared spawnPoint, which the last one touched sets and a reload puts back to the level's start.
 */
#include "LevelFixture.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/CheckpointController.h"
#include "game/core/level/LevelManager.h"
#include "game/core/presentation/UIController.h"

using game::CheckpointController;
using game::LevelManager;
using game::PlayerController;
using game::PlayerHealthController;
using game::UIController;

namespace {

constexpr engine::Vec2 kStart{0, -2.29f};

class RespawnTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        useScenes({{"Chapter 1-1", "level.json"}});
        load("Chapter 1-1");
        frames(2);
    }
    engine::Object& hero() { return object("Hero"); }
    PlayerHealthController& health() { return *PlayerHealthController::instance; }
    // Dies, and waits for the dead panel (one scaled second at a quarter of the speed).
    void die() {
        health().TakeDamageBanditMelee(1000);
        // The waits are in unscaled time: one scaled second at a quarter of the speed takes 4 s,
        // and 0.2 s is margin.
        seconds(4.2);
        ASSERT_TRUE(health().deadPanelCheck);
        ASSERT_TRUE(health().deadPanel->activeSelf());
    }
    void touch(const std::string& checkpoint) {
        // The hero is put slightly below the checkpoint's position, and three frames let the touch
        // take effect.
        hero().setPosition(object(checkpoint).position() + engine::Vec2{0, -0.2f});
        frames(3);
    }
    // The default tolerance suits a hero whom physics may have shifted a little after the move;
    // the checkpoint test compares the spawn point itself to within a thousandth.
    bool near(engine::Vec2 a, engine::Vec2 b, float tol = 0.25f) {
        return engine::Vec2::distance(a, b) < tol;
    }
};

// The first wait is 2 - 1 / 1 = 1 s and the second 1 / 1 + 0.2 = 1.2 s, so the screen starts to
// darken at 1 s, and the hero is moved and healed at 2.2 s. Control comes back only at about 5 s,
// long after the hero is in place.
TEST_F(RespawnTest, TheRespawnTimelineWithFadeSpeedOne) {
    component<UIController>("Level Managers/Level HUD").fadeSpeed = 1;
    touch("Checkpoint A");
    runAxis(-1); // face left, so the respawn turns the hero round
    frames(5);
    runAxis(0);
    ASSERT_FALSE(PlayerController::instance->m_FacingRight);
    const engine::Vec2 spawn = CheckpointController::instance->spawnPoint;
    die();
    component<engine::Button>("HUD/Canvas/Dead Panel/Last Checkpoint").click();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(health().deadPanelCheck);
    EXPECT_FALSE(health().deadPanel->activeSelf());

    auto& ui = *UIController::instance;
    seconds(0.95);
    EXPECT_FALSE(ui.shouldFadeToBlack);
    seconds(0.1); // 1.05
    EXPECT_TRUE(ui.shouldFadeToBlack);
    seconds(1.1); // 2.15: black, not yet moved
    EXPECT_FALSE(near(hero().position(), spawn));
    seconds(0.1); // 2.25
    EXPECT_TRUE(ui.shouldFadeFromBlack);
    EXPECT_TRUE(near(hero().position(), spawn));
    EXPECT_EQ(health().currentHealth, health().maxHealth);
    seconds(2.7); // 4.95
    EXPECT_TRUE(health().deathCheck);
    EXPECT_TRUE(PlayerController::instance->stopInput);
    seconds(0.1); // 5.05
    EXPECT_FALSE(health().deathCheck);
    EXPECT_FALSE(PlayerController::instance->stopInput);
    EXPECT_FLOAT_EQ(PlayerController::instance->jumpForce, 13);
    EXPECT_TRUE(PlayerController::instance->m_FacingRight);
    EXPECT_TRUE(sound(18).isPlaying());
    EXPECT_FALSE(sound(17).isPlaying());
}

TEST_F(RespawnTest, AFaderFasterThanOneSecondMakesTheFirstWaitEndAtOnce) {
    // At this speed a fade takes 4 s, more than the 2 s allowed for, and the first wait comes to
    // -2. The fade flag must therefore be set by the call itself, before a single frame runs.
    component<UIController>("Level Managers/Level HUD").fadeSpeed = 0.25f; // 2 - 1 / 0.25 < 0
    die();
    LevelManager::instance->RespawnPlayer();
    EXPECT_TRUE(UIController::instance->shouldFadeToBlack);
    seconds(4.15);
    EXPECT_FALSE(UIController::instance->shouldFadeFromBlack);
    seconds(0.1); // 1 / 0.25 + 0.2 = 4.2
    EXPECT_TRUE(UIController::instance->shouldFadeFromBlack);
}

TEST_F(RespawnTest, DyingBeforeAnyCheckpointComesBackWhereTheLevelBegan) {
    hero().setPosition({3, -2.29f});
    frames(2);
    die();
    LevelManager::instance->RespawnPlayer();
    // The two waits sum to 2.2 s for any fade speed of 0.5 or more, because the 1 / fadeSpeed
    // parts cancel out. Waiting 2.3 s is thus enough here.
    seconds(2.3);
    EXPECT_TRUE(near(hero().position(), kStart));
}

// Going back to A after B tells "last touched" from "furthest". Just one flag stays lit: touching
// A again must also switch B's sprite off.
TEST_F(RespawnTest, TheLastCheckpointTouchedIsTheSpawnPointNotTheFurthest) {
    touch("Checkpoint A");
    touch("Checkpoint B");
    EXPECT_TRUE(near(CheckpointController::instance->spawnPoint, object("Checkpoint B").position(), 1e-3f));
    touch("Checkpoint A");
    EXPECT_TRUE(near(CheckpointController::instance->spawnPoint, object("Checkpoint A").position(), 1e-3f));
    EXPECT_EQ(component<engine::SpriteRenderer>("Checkpoint A").sprite, "Checkpoint On");
    EXPECT_EQ(component<engine::SpriteRenderer>("Checkpoint B").sprite, "Checkpoint Off");
    die();
    LevelManager::instance->RespawnPlayer();
    seconds(2.3);
    EXPECT_TRUE(near(hero().position(), object("Checkpoint A").position()));
}

TEST_F(RespawnTest, RestartReloadsTheSceneWithFreshCounters) {
    LevelManager::instance->soulPointsCollected = 5;
    touch("Checkpoint B");
    engine::Time::setTimeScale(0.25f);
    // The handle keeps track of the old manager. Its death proves that the scene was really
    // reloaded, not just that its counters were reset.
    engine::Handle<game::LevelManager> before = LevelManager::instance;
    LevelManager::instance->restartLevel();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    seconds(0.95);
    EXPECT_FALSE(UIController::instance->shouldFadeToBlack);
    seconds(0.1);
    EXPECT_TRUE(UIController::instance->shouldFadeToBlack);
    seconds(1.1); // 2.15
    EXPECT_TRUE(before.alive());
    seconds(0.1); // 2.25: reloaded by its build index
    EXPECT_FALSE(before.alive());
    EXPECT_EQ(sceneName(), "Chapter 1-1");
    EXPECT_EQ(LevelManager::instance->soulPointsCollected, 0);
    frames(2);
    // Checkpoint B was touched before the restart and must be forgotten: the spawn point is the
    // level's start again.
    EXPECT_TRUE(near(CheckpointController::instance->spawnPoint, kStart));
}

// The call has to set the time scale back to 1 itself, or the fade and the wait would stand still.
// The fade begins at once, and the scene changes between 3.45 and 3.55 s.
TEST_F(RespawnTest, TheMapButtonLeavesEvenAPausedGame) {
    engine::Time::setTimeScale(0);
    LevelManager::instance->toMapMenu();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(uiSound(0).playCount(), 1);
    EXPECT_TRUE(UIController::instance->shouldFadeToBlack);
    seconds(3.45);
    EXPECT_EQ(sceneName(), "Chapter 1-1");
    seconds(0.1);
    EXPECT_EQ(sceneName(), "Map Menu");
}

} // namespace
