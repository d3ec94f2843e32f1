/*
 * Moves the hero through the trigger zones of one fixture scene and checks what they switch: the
 * boss, the music, the arrival zone, the parley panel and the checkpoint. The same scene is loaded
 * under different chapter names, because the zones act by the name of the level. Each test calls
 * start first, which loads the scene and keeps a handle to the arrival zone, and then enter, which
 * puts the hero outside and then inside a zone.
 */
#include "LevelFixture.h"
#include "engine/anim/SpriteRenderer.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/BossActivation.h"
#include "game/core/level/CheckpointController.h"
#include "game/core/level/LevelManager.h"
#include "game/enemies/drakes/DragonQueenController.h"

using game::BossActivation;

namespace {

class BossZoneTest : public LevelFixture {
  protected:
    void start(const std::string& scene) {
        loadAs("boss.json", scene);
        frames(2);
        // The handle can still be asked alive() once the zone is destroyed, whereas object()
        // throws for a path it can't find.
        arrival_ = object("Boss Arrival").handle();
    }
    // Starting from outside makes a repeated call a fresh entry, even if the hero already stands
    // in that zone. If the zone is gone it has no position to read, so the hero goes to x = 0.
    void enter(const std::string& zone) {
        object("Hero").setPosition({-5, -2.29f}); // out of every zone first
        frames(3);
        object("Hero").setPosition({world().findPath(zone) ? object(zone).position().x : 0, -2.29f});
        frames(3);
    }
    engine::Handle<engine::Object> arrival_;
};

TEST_F(BossZoneTest, WakingTheBossSwitchesTheLevelTrackForTheBossTrack) {
    start("Chapter 1-3");
    EXPECT_TRUE(sound(18).isPlaying());
    EXPECT_FALSE(BossActivation::instanceBossActivation->bossActivated);
    enter("Boss Activation");
    EXPECT_TRUE(object("Boss").activeSelf());
    EXPECT_TRUE(BossActivation::instanceBossActivation->bossActivated);
    EXPECT_TRUE(sound(17).isPlaying());
    EXPECT_FALSE(sound(18).isPlaying());
    EXPECT_FALSE(object("Boss Activation").activeSelf());

    // After a death the respawn brings the boss track back while the boss lives.
    auto& health = *game::PlayerHealthController::instance;
    health.TakeDamageBanditMelee(1000);
    seconds(4.2);
    EXPECT_FALSE(sound(17).isPlaying());
    game::LevelManager::instance->RespawnPlayer();
    seconds(5.1);
    EXPECT_TRUE(sound(17).isPlaying());
    EXPECT_FALSE(sound(18).isPlaying());
}

TEST_F(BossZoneTest, TheArrivalZoneWaitsForAWokenBossThenGoes) {
    start("Chapter 2-3");
    enter("Boss Arrival");
    EXPECT_TRUE(arrival_.alive()) << "a sleeping boss hears nothing, and the zone stays for later";
    enter("Boss Activation");
    ASSERT_TRUE(game::DragonQueenController::instanceDragonQueenMoreth.alive());
    enter("Boss Arrival");
    EXPECT_FALSE(arrival_.alive());
}

TEST_F(BossZoneTest, TheParleyPanelShowsOnEveryEntry) {
    start("Chapter 3-3");
    enter("Boss Arrival"); // the captain has not yet appeared: nothing to show
    EXPECT_FALSE(object("Parley Panel").activeSelf());
    EXPECT_TRUE(arrival_.alive());
    object("Pirate Boss").setActive(true);
    frames(2);
    for (int entry = 0; entry < 2; ++entry) {
        // Hidden by hand before each entry, so that entry 1 proves the zone showed the panel again
        // and not that it had stayed open.
        object("Parley Panel").setActive(false);
        enter("Boss Arrival");
        EXPECT_TRUE(object("Parley Panel").activeSelf()) << "entry " << entry;
        EXPECT_TRUE(arrival_.alive());
    }
}

TEST_F(BossZoneTest, OutsideTheBossLevelsTheArrivalZoneDoesNothing) {
    start("Chapter 1-1");
    // With the captain active, the zone shows the panel in Chapter 3-3; under this scene name it
    // must not.
    object("Pirate Boss").setActive(true);
    enter("Boss Activation");
    enter("Boss Arrival");
    EXPECT_TRUE(arrival_.alive());
    EXPECT_FALSE(object("Parley Panel").activeSelf());
}

TEST_F(BossZoneTest, CastleCheckpointsSoundTheStoneDoorOnce) {
    start("Chapter 9");
    enter("Checkpoint");
    // The second entry finds the checkpoint already on, so the play count stays at 1.
    enter("Checkpoint");
    EXPECT_EQ(sound(28).playCount(), 1);
    EXPECT_EQ(component<engine::SpriteRenderer>("Checkpoint").sprite, "Checkpoint On");
}

TEST_F(BossZoneTest, ACastleCheckpointWithoutItsStoneDoorStillWorks) {
    start("Chapter 9");
    world().destroy(object("Stone Door"));
    frames(1);
    enter("Checkpoint");
    EXPECT_EQ(game::CheckpointController::instance->spawnPoint.x, object("Checkpoint").position().x);
}

} // namespace
