// The flyer kit with the bat's and the demoness's values: waypoints, the locked dive and the hover, the stun,
// contact, and the fall after death.
#include "BanditFixture.h"
#include "TestFlyer.h"
#include "engine/physics/Collider2D.h"
#include "game/core/SaveKeys.h"
#include "game/enemies/castle/AtraDemonessController.h"

namespace {

using Values = game::Flyer::Values;

// Only the two triggers are named, so the bat stands for the kit's defaults in everything else.
// The demoness's values come from her own controller, and a change there reaches these tests.
const Values kBat{.flyTrigger = "vampire_bat_idle", .diveTrigger = "vampire_bat_attack"};
const Values kDemoness = game::AtraDemonessController::demonessValues();

constexpr engine::Vec2 kFar{0, 0.71f};

} // namespace

// Runs one flyer from the kits scene under two sets of values, swapping its kit before the first
// frame that matters. The hero's position is the input: held far away the flyer patrols, held near
// it dives, hovers and dives again, and held on top of it is hurt. Cases that loop call restart()
// and then fetch the flyer anew, so that no counter, target or health carries over from the case
// before.
class FlyerTest : public BanditFixture {
  protected:
    void SetUp() override {
        BanditFixture::SetUp();
        load("kits");
        placeHero(kFar);
    }
    TestFlyer& flyer() { return component<TestFlyer>("Flyer"); }
    engine::Vec2 at() { return object("Flyer").position(); }
    // The hero held at `p` for a number of frames.
    void holdHero(engine::Vec2 p, int n) {
        // The hero is put back before every frame because many of these spots are in mid-air,
        // where it would otherwise drift off between frames.
        for (int i = 0; i < n; ++i) {
            placeHero(p);
            frames(1);
        }
    }
};

TEST_F(FlyerTest, CirclesItsWaypointsInOrderWhileTheHeroIsAway) {
    auto& f = flyer();
    std::vector<int> visited;
    // One frame at a time, so that each change of waypoint is recorded once. From point 0 the
    // order is 1, 2, then back to 0; 300 frames bound the wait.
    for (int i = 0; i < 300 && visited.size() < 4; ++i) {
        const int before = f.currentPoint;
        holdHero(kFar, 1);
        if (f.currentPoint != before) visited.push_back(f.currentPoint);
    }
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 0, 1}));
    // The waypoints stayed where the scene put them while the flyer moved.
    EXPECT_NEAR(object("P1").position().x, 43, 1e-4);
}

TEST_F(FlyerTest, AShortWaypointListLeavesItInPlace) {
    for (int point : {0, 3, -1}) {
        SCOPED_TRACE(point);
        restart();
        auto& f = flyer();
        // Three ways for the index to miss the list: 0 in an empty list, 3 just past the last of
        // three points, and -1 before the first.
        if (point == 0) f.points.clear();
        f.currentPoint = point;
        const engine::Vec2 p = at();
        holdHero(kFar, 20);
        EXPECT_NEAR((at() - p).length(), 0, 1e-4);
    }
}

TEST_F(FlyerTest, DivesAtTheSpotLockedWhenTheDiveBeganThenHovers) {
    const struct {
        const char* what;
        Values values;
        float wantTargetY; // the locked target's height
        float reach;
    } cases[] = {{"bat", kBat, 3, 0.5f}, {"demoness: level, at her own height", kDemoness, 6, 0.05f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        auto& f = flyer();
        f.kit = c.values;
        // A single frame in reach is enough to lock the target. The bat takes the hero's height,
        // 3, while the demoness keeps her own, 6.
        holdHero({42, 3}, 1);
        const engine::Vec2 target = f.attackTarget;
        EXPECT_NEAR(target.x, 42, 0.05);
        EXPECT_NEAR(target.y, c.wantTargetY, 0.05);

        // The hero moves on within reach: the dive keeps its spot.
        int frame = 0;
        // A positive attackCounter marks the end of the dive and the start of the hover. The
        // target is compared only until then, since finishing the dive clears it to zero.
        for (; frame < 100 && f.attackCounter <= 0; ++frame) {
            holdHero({39, 4}, 1);
            if (f.attackCounter <= 0) {
                ASSERT_NEAR(f.attackTarget.x, target.x, 1e-4);
            }
        }
        // Tells a finished dive from one that ran out of its 100 frames.
        ASSERT_GT(f.attackCounter, 0);
        EXPECT_LT((at() - target).length(), c.reach);
        EXPECT_FLOAT_EQ(f.attackTarget.x, 0);

        // Hovering ignores the hero; then the next dive locks a new spot.
        const engine::Vec2 hover = at();
        // At 0.02 seconds a frame this is 0.9 seconds, still within the hover; ten more frames
        // take it to 1.1, when the next dive has locked x = 39.
        holdHero({39, 4}, 45);
        EXPECT_NEAR((at() - hover).length(), 0, 1e-4);
        holdHero({39, 4}, 10);
        EXPECT_NEAR(f.attackTarget.x, 39, 0.05);
    }
}

TEST_F(FlyerTest, AHeroOutOfReachEndsTheDiveAndItsTarget) {
    auto& f = flyer();
    holdHero({42, 3}, 3);
    ASSERT_NE(f.attackTarget.x, 0);
    holdHero(kFar, 1);
    EXPECT_FLOAT_EQ(f.attackTarget.x, 0);
    EXPECT_FLOAT_EQ(f.attackTarget.y, 0);
}

TEST_F(FlyerTest, SwordOfStarsStun) {
    const struct {
        const char* what;
        Values values;
        float wantChase, wantMove; // speeds after the stun
        bool movesWhileStunned;
    } cases[] = {{"bat: held, then the stun's own speeds", kBat, 7, 2.5f, false},
                 {"demoness: her speeds kept, she flies on", kDemoness, 8, 4, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        // The flag is saved before the scene loads, and the flyer made by that load must come up
        // with swordofStars1 set.
        game::Saves::setBool(game::SaveKeys::swordOfStars[0], true);
        ASSERT_NO_FATAL_FAILURE(load("kits"));
        auto& f = flyer();
        f.kit = c.values;
        ASSERT_TRUE(f.swordofStars1);
        f.TakeDamageSwordofStars(1);
        EXPECT_TRUE(f.stunCheck);
        EXPECT_TRUE(f.theRBBase->positionXFrozen());
        const engine::Vec2 p = at();
        holdHero(kFar, 20);
        // The x position is frozen in both cases, yet only the demoness gets further than 0.1 in
        // these 20 frames.
        EXPECT_EQ((at() - p).length() > 0.1f, c.movesWhileStunned);
        seconds(0.7);
        EXPECT_FALSE(f.stunCheck);
        EXPECT_FALSE(f.theRBBase->positionXFrozen());
        // The bat leaves the stun slower than the 8 and 4 that the demoness keeps.
        EXPECT_FLOAT_EQ(f.chaseSpeed, c.wantChase);
        EXPECT_FLOAT_EQ(f.moveSpeed, c.wantMove);
    }
}

TEST_F(FlyerTest, ContactHurtsOnEntryAndTheBatWhileTheHeroStays) {
    const struct {
        const char* what;
        Values values;
        bool hurtsWhileStaying;
    } cases[] = {{"bat", kBat, true}, {"demoness", kDemoness, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        auto& f = flyer();
        f.kit = c.values;
        // Without this the first hit would shield the hero, and the two cases would look alike
        // while it stays.
        health().invincibleLength = 0;
        const int full = health().currentHealth;
        holdHero(at(), 1);
        EXPECT_EQ(full - health().currentHealth, 3);
        EXPECT_EQ(played(46), 1);
        const int afterEntry = health().currentHealth;
        holdHero(at(), 5);
        EXPECT_EQ(health().currentHealth < afterEntry, c.hurtsWhileStaying);
        // Damage taken while staying does not repeat the contact sound.
        EXPECT_EQ(played(46), 1);
    }
}

TEST_F(FlyerTest, DeadItFallsAtItsChaseSpeedAndIsRemoved) {
    auto& f = flyer();
    const float mobs = level().Mobs;
    f.TakeDamage(10);
    EXPECT_TRUE(f.dead);
    // The collider goes at once, while the body stays to fall.
    EXPECT_FALSE(f.col->enabled());
    EXPECT_EQ(played(47), 1);
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    EXPECT_FLOAT_EQ(level().Mobs, mobs - 1);
    const float y = at().y;
    frames(10);
    // Chase speed 8 over ten frames of 0.02 seconds is a drop of 1.6.
    EXPECT_NEAR(at().y, y - 8 * 10 * kDt, 1e-3);
    f.TakeDamage(10); // ignored from the death on
    EXPECT_EQ(level().enemiesKilledInLevel, 1);
    // A handle taken while the flyer exists can still be asked whether it is alive after the
    // removal, which falls between 3.3 and 3.5 seconds after the death.
    auto root = object("Flyer").handle();
    seconds(3.1); // 3.3 s after the death
    EXPECT_TRUE(root->alive());
    seconds(0.2);
    EXPECT_FALSE(root->alive());
}
