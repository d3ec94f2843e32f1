/*
 * Lays triggers over still or kinematic shapes and compares the calls ContactLog recorded under an
 * object's name with the full expected list, so an extra, missing or misplaced call fails the
 * test. Objects are built first, steps() advances the physics, and the journal keeps growing until
 * a test clears it. The expected lists name a run of stays once, however many steps it lasted.
 */
#include "PhysicsTest.h"

#include "engine/physics/Physics2D.h"

using namespace engine;

using Calls = std::vector<std::string>;

// Triggers on bodies Box2D does not pair are tested here against still shapes; what was found is kept
// until shapes come, go or change kind, and a body that changes type is looked at again.
class TriggerOverlapTest : public PhysicsTest {};

TEST_F(TriggerOverlapTest, ATriggerMadeOverStillGroundEntersAndOneRemovedExits) {
    make("Ground", at({0, 0}).size({10, 1}));
    steps(3);
    auto zone = make("Zone", at({2, 0.5f}).size({1, 1}).trigger());
    steps(3);
    EXPECT_EQ(ContactLog::of("Zone"), (Calls{"triggerEnter Ground", "triggerStay Ground"}));
    zone->setActive(false);
    steps(2);
    zone->setActive(true);
    steps(2);
    // Read from the ground's side, over the whole journal: both visits of the zone are in it, with
    // the exit that switching the zone off caused.
    EXPECT_EQ(ContactLog::of("Ground"), (Calls{"triggerEnter Zone", "triggerStay Zone", "triggerExit Zone",
                                               "triggerEnter Zone", "triggerStay Zone"}));
}

TEST_F(TriggerOverlapTest, StillShapesThatComeUnderAStillTriggerAreFound) {
    make("Zone", at({0, 0.5f}).size({1, 1}).trigger());
    steps(3);
    auto block = make("Block", at({0, 0}).size({2, 1}));
    steps(2);
    EXPECT_EQ(ContactLog::of("Zone"), (Calls{"triggerEnter Block", "triggerStay Block"}));
    // The block is 2 wide and the zone 1, so at 5 units apart they no longer overlap.
    block->setPosition({5, 0});
    steps(2);
    EXPECT_EQ(ContactLog::of("Zone"),
              (Calls{"triggerEnter Block", "triggerStay Block", "triggerExit Block"}));
}

TEST_F(TriggerOverlapTest, ATriggerWhoseBodyTurnsDynamicAndBackIsStillHeard) {
    make("Ground", at({0, 0}).size({10, 1}));
    auto probe = make("Probe", at({0, 0.6f}).size({0.5f, 0.5f}).trigger().body(BodyType::Kinematic));
    steps(3);
    EXPECT_EQ(ContactLog::of("Probe"), (Calls{"triggerEnter Ground", "triggerStay Ground"}));
    ContactLog::journal().clear();
    body(probe).setBodyType(BodyType::Dynamic);
    // A trigger is not held up by the ground, so without gravity the probe stays where it
    // overlaps.
    body(probe).setGravityScale(0);
    steps(3);
    // A step passes before Box2D's own pair touches.
    EXPECT_EQ(ContactLog::of("Probe"),
              (Calls{"triggerExit Ground", "triggerEnter Ground", "triggerStay Ground"}));
    ContactLog::journal().clear();
    body(probe).setBodyType(BodyType::Kinematic);
    steps(3);
    EXPECT_EQ(ContactLog::of("Probe"), (Calls{"triggerStay Ground"})) << "found here again at once";
}

// The two overlap while their centres are less than 1 unit apart. At 5 units a second from x = -3,
// that is from 0.4 s to 0.8 s, well inside the run.
TEST_F(TriggerOverlapTest, AStillTriggerHearsAKinematicBodyComeAndGo) {
    make("Zone", at({0, 0}).size({1, 1}).trigger());
    auto platform = make("Platform", at({-3, 0}).size({1, 0.5f}).body(BodyType::Kinematic));
    body(platform).setVelocity({5, 0});
    steps(60);
    EXPECT_EQ(ContactLog::of("Zone"),
              (Calls{"triggerEnter Platform", "triggerStay Platform", "triggerExit Platform"}));
    EXPECT_EQ(ContactLog::of("Platform"),
              (Calls{"triggerEnter Zone", "triggerStay Zone", "triggerExit Zone"}));
}

TEST_F(TriggerOverlapTest, IgnoringAStillPairEndsItAndHearingItAgainEntersAgain) {
    auto zone = make("Zone", at({0, 0.5f}).size({1, 1}).trigger());
    auto ground = make("Ground", at({0, 0}).size({10, 1}));
    steps(3);
    // Neither shape moves here, so the exit can come only from the pair being ignored.
    Physics2D::ignoreCollision(col(zone), col(ground), true);
    steps(2);
    Physics2D::ignoreCollision(col(zone), col(ground), false);
    steps(2);
    EXPECT_EQ(ContactLog::of("Zone"),
              (Calls{"triggerEnter Ground", "triggerStay Ground", "triggerExit Ground", "triggerEnter Ground",
                     "triggerStay Ground"}));
}
