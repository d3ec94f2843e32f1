/*
 * Runs the level's moving parts through simulated time and checks where they stand, how they sound
 * and what they do to the hero. MechanismTest loads one scene before each test; the tests find
 * objects by path, step time with seconds or frames, and often look just before and just after an
 * expected change, which pins its moment to a narrow window. The waits add up, so altering one
 * shifts the checks that follow it in the same test. EffectLifeTest stands apart: it loads the
 * same scene file under two names and expects two lifetimes.
 */
#include <set>

#include "LevelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/level/DisappearingPlatformController.h"
#include "game/core/level/MovingPlatform.h"
#include "game/core/level/MovingSpikes.h"
#include "game/core/level/Slammer.h"
#include "game/core/level/SlidingCrateSpawnController.h"
#include "game/core/level/SlidingObjects.h"
#include "game/core/level/Switch.h"
#include "game/core/presentation/BackgroundElements.h"
#include "game/core/presentation/CloudsController.h"
#include "game/core/presentation/HumanLeaves.h"
#include "game/core/presentation/TutorialVideosController.h"

namespace {

class MechanismTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // The name given to the file matters: EffectLifeTest gets a different effect lifetime from
        // the same file when it is loaded as "Chapter 9".
        loadAs("mechanisms.json", "Chapter 1-2");
    }
    engine::Object& hero() { return object("Hero"); }
    // Standing means that the child's collider is enabled; the sprite is checked separately where
    // it matters.
    bool platformStands(const std::string& cloud) {
        return object(cloud + "/Platform").getComponent<engine::Collider2D>()->enabled();
    }
    // Counts plays since the scene was loaded, so 0 means the sound has not been started at all.
    int cloudSound(const std::string& cloud, const char* which) {
        return component<engine::AudioSource>(cloud + "/" + which).playCount();
    }
    float y(const std::string& path) { return object(path).position().y; }
};

// The first change comes at about 4 s and the next ones 3.9 s apart: gone at 4, back at 7.9, gone
// again at 11.8. The checks sit on either side of these moments, at 3.95 and 4.05, 7.85 and 7.95,
// 11.75 and 11.95.
TEST_F(MechanismTest, ACloudPlatformStandsFourSecondsThenComesAndGoesEvery3Point9) {
    seconds(3.95);
    EXPECT_TRUE(platformStands("Cloud Platform"));
    seconds(0.1); // 4.05
    EXPECT_FALSE(platformStands("Cloud Platform"));
    EXPECT_FALSE(object("Cloud Platform/Platform").getComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_EQ(cloudSound("Cloud Platform", "Vanish Sound"), 1);
    seconds(3.8); // 7.85
    EXPECT_FALSE(platformStands("Cloud Platform"));
    EXPECT_EQ(cloudSound("Cloud Platform", "Appear Sound"), 0);
    seconds(0.1); // 7.95
    EXPECT_TRUE(platformStands("Cloud Platform"));
    EXPECT_EQ(cloudSound("Cloud Platform", "Appear Sound"), 1);
    seconds(3.8); // 11.75: standing about 3.9 s
    EXPECT_TRUE(platformStands("Cloud Platform"));
    seconds(0.2);
    EXPECT_FALSE(platformStands("Cloud Platform"));
    // Fifteen units or more from the hero, the same cycle is silent.
    EXPECT_FALSE(platformStands("Far Cloud Platform"));
    // At 11.95 s the cycle has vanished twice and appeared once, so both counts would be above 0
    // if distance made no difference.
    EXPECT_EQ(cloudSound("Far Cloud Platform", "Vanish Sound"), 0);
    EXPECT_EQ(cloudSound("Far Cloud Platform", "Appear Sound"), 0);
}

TEST_F(MechanismTest, ALongFrameCannotLeaveACloudPlatformGoneForGood) {
    seconds(4.1);
    auto& cloud = component<game::DisappearingPlatformController>("Cloud Platform");
    ASSERT_FALSE(cloud.shouldAppear);
    // Setting the counter by hand puts one slow frame across the limit: 3.85 + 0.3 = 4.15. That
    // frame must both flip shouldAppear and leave the counter at 4 or less, so that the cycle goes
    // on; the last checks see the platform return and vanish again.
    cloud.platformCounterTime = 3.85f;
    host_->runFrames(1, 0.3); // one slow frame carries the counter past 4
    EXPECT_TRUE(cloud.shouldAppear);
    EXPECT_LE(cloud.platformCounterTime, 4);
    frames(1);
    EXPECT_TRUE(platformStands("Cloud Platform"));
    seconds(4);
    EXPECT_FALSE(platformStands("Cloud Platform"));
}

// One full cycle, traced: wait 1 s, stab 0.1 s, hold from 1.1 to 4.1, draw back 0.8 units at 5 per
// second in 0.16 s, rest from 4.26 to 7.26, and stab again by 7.36. The checks at 4.0 and 7.2 come
// shortly before a move, those at 4.4 and 7.5 shortly after it has ended.
TEST_F(MechanismTest, SpikesWaitStabHoldDrawBackAndRest) {
    // Both heights are read before time moves, while the spikes are still at rest, so later checks
    // compare against fixed numbers.
    const float rest = y("Spike Trap/Spikes"), out = y("Spike Trap/Spike Target");
    seconds(0.9);
    EXPECT_FLOAT_EQ(y("Spike Trap/Spikes"), rest); // the first delay
    seconds(0.3);                                  // 1.2: 0.8 units at 8 per second take 0.1 s
    EXPECT_FLOAT_EQ(y("Spike Trap/Spikes"), out);
    seconds(2.8); // 4.0: held 3 s from about 1.1
    EXPECT_FLOAT_EQ(y("Spike Trap/Spikes"), out);
    seconds(0.4); // 4.4: drawn back at 5 per second
    EXPECT_FLOAT_EQ(y("Spike Trap/Spikes"), rest);
    EXPECT_TRUE(component<game::MovingSpikes>("Spike Trap").resetting);
    seconds(2.8); // 7.2: resting 3 s
    EXPECT_FLOAT_EQ(y("Spike Trap/Spikes"), rest);
    seconds(0.3); // 7.5
    EXPECT_FLOAT_EQ(y("Spike Trap/Spikes"), out);
    EXPECT_TRUE(component<game::MovingSpikes>("Spike Trap").spike);
}

// Counted from the hero's arrival, the block lands at about 0.72 s, holds for 1 s, then needs 3 /
// 2 = 1.5 s to rise, which gives 3.22 s. The hero is never moved away, so the next fall starts
// without a new approach and lands at about 3.94 s, before the last checks at 4.15 s.
TEST_F(MechanismTest, ASlammerFallsHoldsRisesAndFallsAgainOnAHeroThatStays) {
    const float top = y("Slammer/Block"), ground = y("Slammer/Slam Target");
    seconds(1);
    EXPECT_FLOAT_EQ(y("Slammer/Block"), top); // nobody near
    auto& health = *game::PlayerHealthController::instance;
    hero().setPosition({14, -2.29f});
    seconds(0.8); // 3 units at 4.2 per second: down after about 0.72 s
    EXPECT_FLOAT_EQ(y("Slammer/Block"), ground);
    // A slam costs 3 points once, not once per frame of contact: the loss is 3 after the first
    // landing and 6 after the second, although the hero stays at the same spot all along.
    EXPECT_EQ(health.currentHealth, health.maxHealth - 3);
    seconds(0.85); // 1.65: still held
    EXPECT_FLOAT_EQ(y("Slammer/Block"), ground);
    seconds(0.3); // 1.95: rising at 2 per second
    EXPECT_GT(y("Slammer/Block"), ground);
    EXPECT_TRUE(component<game::Slammer>("Slammer").resetting);
    seconds(1.4); // 3.35: back up at about 3.22, and falling again on the hero
    EXPECT_TRUE(component<game::Slammer>("Slammer").slamming);
    seconds(0.8);
    EXPECT_FLOAT_EQ(y("Slammer/Block"), ground);
    EXPECT_EQ(health.currentHealth, health.maxHealth - 6);
}

TEST_F(MechanismTest, ABouncePadReplacesOnlyTheVerticalSpeed) {
    hero().setPosition({2.5f, -2.29f});
    frames(2);
    runAxis(1);
    // Steps one frame at a time, for at most 100 frames, and stops on the frame in which the pad
    // sounds. The speed is then read at once, before gravity can take much of the upward part
    // away.
    for (int i = 0; i < 100 && sound(14).playCount() == 0; ++i)
        frames(1);
    ASSERT_EQ(sound(14).playCount(), 1);
    const engine::Vec2 v = game::PlayerController::instance->theRB->velocity();
    EXPECT_GT(v.y, 18);
    // The running speed has to survive the bounce; a pad that set the whole velocity would lose
    // it.
    EXPECT_NEAR(v.x, game::PlayerController::instance->moveSpeed, 0.01f);
    // Either sign will do: the flag may still be set, or the animator may already have entered the
    // state.
    EXPECT_TRUE(component<engine::Animator>("Bounce Pad").getBool("Bounce") ||
                component<engine::Animator>("Bounce Pad").isInState("Pad Bounce"));
}

// The changes of target fall at about 0, 3, 4.8 and 6.6 s. The next would come at 9.6 s, so a run
// of 900 frames, or 9 s, ends before a fifth entry can be added.
TEST_F(MechanismTest, AMovingPlatformLoopsThroughItsPointsInOrder) {
    auto& mover = component<game::MovingPlatform>("Moving Platform");
    std::vector<int> visited;
    for (int i = 0; i < 900; ++i) {
        frames(1);
        // Notes the target only when it differs from the last one, which reduces 900 frames to the
        // order of the points. The list starts with 1 rather than 0 because A is reached within
        // the first frame.
        if (visited.empty() || visited.back() != mover.currentPoint) visited.push_back(mover.currentPoint);
    }
    // 9 s: A at once, 3 s to B, 1.8 s to C, 1.8 s back to A, then toward B again.
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(MechanismTest, ASlidingCrateRidesAMovingPlatform) {
    engine::Object& crate = object("Riding Crate");
    seconds(1); // the crate falls onto the still platform
    engine::Object& platform = object("Crate Platform/Platform");
    // The crate rides as a child of the platform. This is asserted first, since the position
    // checks below depend on it.
    ASSERT_EQ(crate.parent(), &platform);
    const float crateX = crate.position().x, platformX = platform.position().x;
    // The platform is set going only after both start positions are taken, so 1 s at 2 per second
    // must give 2 units. The crate is allowed twice the platform's tolerance.
    component<game::MovingPlatform>("Crate Platform").moveSpeed = 2;
    seconds(1);
    EXPECT_NEAR(platform.position().x - platformX, 2, 0.05f);
    EXPECT_NEAR(crate.position().x - crateX, 2, 0.1f);
    EXPECT_NEAR(crate.position().y, platform.position().y + 0.75f, 0.05f);
}

TEST_F(MechanismTest, APushedCrateScrapesAndIsReplacedWhenPushedOutOfItsZone) {
    engine::Object& first = object("Sliding Crate Zone/Sliding Crate");
    // A handle is kept because the crate is destroyed during the test: the reference could not be
    // used after that, while the handle can still be asked whether its object is alive.
    auto firstHandle = first.handle();
    hero().setPosition({44.5f, -2.29f});
    frames(2);
    runAxis(1);
    bool scraped = false;
    auto& zone = component<game::SlidingCrateSpawnController>("Sliding Crate Zone");
    for (int i = 0; i < 300 && firstHandle.alive(); ++i) {
        frames(1);
        // Remembers a scrape heard in any frame, because the sound is expected to be gone soon
        // after the loop ends.
        scraped = scraped || sound(21).isPlaying();
    }
    runAxis(0);
    EXPECT_TRUE(scraped);
    ASSERT_FALSE(firstHandle.alive());
    frames(1);
    EXPECT_FALSE(sound(21).isPlaying()) << "the crate went while scraping: its sound goes with it";
    ASSERT_TRUE(zone.crateToDestroy.alive());
    // Both fields must name the replacement, or the zone would be left holding two different
    // crates.
    EXPECT_EQ(zone.crateToDestroy, zone.instantiatedObj);
    EXPECT_NEAR(zone.crateToDestroy->position().x, 46, 0.01f);
}

// The sound outlasts the movement by about 0.1 s: it still plays 0.07 s after the stop and is
// silent at 0.15 s. The countdown must end at exactly 0, not run on below it.
TEST_F(MechanismTest, TheScrapeStopsATenthOfASecondAfterTheCrateSlows) {
    auto crate = object("Sliding Crate Zone/Sliding Crate").getComponent<game::SlidingObjects>();
    frames(2);
    crate->theRB->setVelocity({4, 0});
    frames(3);
    EXPECT_TRUE(sound(21).isPlaying());
    crate->theRB->setVelocity({0, 0});
    seconds(0.07);
    EXPECT_TRUE(sound(21).isPlaying());
    seconds(0.08);
    EXPECT_FALSE(sound(21).isPlaying());
    EXPECT_FLOAT_EQ(crate->secondsToPlay, 0);
}

TEST_F(MechanismTest, ASwitchWorksOnce) {
    frames(1);
    auto& sw = component<game::Switch>("Switch");
    sw.hitToSwitches();
    EXPECT_EQ(sound(22).playCount(), 1);
    EXPECT_FALSE(object("Barrier").activeSelf());
    EXPECT_TRUE(object("Opened").activeSelf());
    EXPECT_EQ(component<engine::SpriteRenderer>("Switch").sprite, "Switch Down");
    // The barrier is put back by hand so that a second working of the switch would show: it would
    // hide the barrier again and raise the play count to 2.
    object("Barrier").setActive(true);
    sw.hitToSwitches();
    EXPECT_EQ(sound(22).playCount(), 1);
    EXPECT_TRUE(object("Barrier").activeSelf());
}

// Both strips move 0.5 per second. After the first frame and 0.9 s, 0.91 s have passed, so the
// cloud is at 0.455 and the leaf at 4.545. Ten frames more would take them to 0.505 and 4.495,
// past their lines at 0.5 and 4.5, so they must be back at their starts.
TEST_F(MechanismTest, SceneryDriftsAndWrapsAround) {
    auto marker = [&](const char* name, engine::Vec2 at) {
        auto o = world().createObject(name);
        o->setPosition(at);
        return o;
    };
    auto cloud = marker("Cloud Strip", {0, 5});
    auto clouds = cloud->addComponent<game::CloudsController>();
    // The start lies at -1, not at the cloud's own first position of 0, so a jump to the start
    // cannot be mistaken for a return to where the cloud began.
    clouds->startPosition = marker("Cloud Start", {-1, 5});
    clouds->finishPosition = marker("Cloud Finish", {0.5f, 5});
    auto leaf = marker("Leaf", {0, 5});
    auto leaves = leaf->addComponent<game::HumanLeaves>();
    leaves->startPosition = marker("Leaf Start", {0, 6});
    leaves->finishPosition = marker("Leaf Finish", {0, 4.5f});
    auto body = marker("Background Body", {0, 8});
    // The given speed of 3 differs from the expected 0.2, so the check fails unless the component
    // replaces it.
    body->addComponent<engine::RigidBody2D>()->setVelocity({3, -1});
    body->addComponent<game::BackgroundElements>();
    frames(1);
    seconds(0.9); // 0.5 per second: still short of the finish line
    EXPECT_NEAR(cloud->position().x, 0.45f, 0.01f);
    EXPECT_NEAR(leaf->position().y, 4.55f, 0.01f);
    frames(10); // 1.0 s: the frame that passes the line jumps back to the start
    EXPECT_NEAR(cloud->position().x, -1, 0.01f);
    EXPECT_NEAR(leaf->position().y, 6, 0.01f);
    const engine::Vec2 v = body->getComponent<engine::RigidBody2D>()->velocity();
    EXPECT_FLOAT_EQ(v.x, 0.2f);
    EXPECT_LT(v.y, -1); // only the horizontal speed is set; gravity goes on
}

TEST_F(MechanismTest, TheTutorialClipsPanelOpensAndClosesWithItsSounds) {
    auto holder = world().createObject("Tutorial Videos");
    auto panel = world().createObject("Clip Panel");
    // The panel begins closed; otherwise the check after opening would hold without the call.
    panel->setActive(false);
    auto videos = holder->addComponent<game::TutorialVideosController>();
    videos->panelToOpen = panel;
    frames(1);
    videos->openSwordOfStars(); // no clip player: the panel still opens
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(uiSound(1).playCount(), 1);
    // Sound 1 belongs to opening and sound 0 to closing. The zero here shows that opening does not
    // play the closing sound as well.
    EXPECT_EQ(uiSound(0).playCount(), 0);
    videos->closePanel();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(uiSound(0).playCount(), 1);
}

// Each parameter pairs a scene name with the lifetime in seconds expected there.
class EffectLifeTest : public LevelFixture,
                       public ::testing::WithParamInterface<std::pair<const char*, float>> {};

TEST_P(EffectLifeTest, AnEffectLivesItsLifeTime) {
    const auto [scene, life] = GetParam();
    // The file and the prefab are the same in both runs and only the name changes, so the lifetime
    // of 1 s or 4 s has to follow from the scene's name.
    loadAs("mechanisms.json", scene);
    frames(1);
    std::string err;
    engine::Prefab effect = host_->content().prefab("pickup_effect", err);
    ASSERT_FALSE(effect.empty()) << err;
    auto o = world().instantiate(effect, {0, 0});
    // Looks 0.05 s before the end and 0.05 s after it: for a life of 1 s, alive at 0.95 and gone
    // at 1.05.
    seconds(life - 0.05);
    EXPECT_TRUE(o.alive());
    seconds(0.1);
    EXPECT_FALSE(o.alive());
}

INSTANTIATE_TEST_SUITE_P(Scenes, EffectLifeTest,
                         ::testing::Values(std::pair{"Chapter 1-2", 1.0f}, std::pair{"Chapter 9", 4.0f}));

} // namespace
