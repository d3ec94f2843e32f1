/*
 * Checks how a dynamic body answers to gravity, forces, freezing, moves and changes of its
 * object's transform. Each test builds a small scene with the helpers of PhysicsTest, runs fixed
 * steps of 0.02 s and compares positions and velocities with values worked out by hand. Where a
 * test repeats its scene in a loop, it unloads the world first so that nothing from the last round
 * can be touched.
 */
#include "PhysicsTest.h"

#include "engine/core/Dump.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, GravityScalesTheFall) {
    for (float scale : {0.0f, 1.0f, 2.0f, -0.5f}) {
        SCOPED_TRACE(scale);
        world().unloadScene();
        auto o = make("Body", at({0, 0}).body(BodyType::Dynamic, scale).quiet());
        steps(25);
        // 25 steps are 0.5 s, so a scale of 2 ends at -9.81 * 2 * 0.5 = -9.81.
        EXPECT_NEAR(body(o).velocity().y, -9.81f * scale * 0.5f, 1e-3);
        EXPECT_NEAR(body(o).velocity().x, 0, 1e-6);
        // Only a positive scale falls: at 0 the body stays in place and at -0.5 it rises.
        EXPECT_EQ(o->position().y<0, scale> 0);
    }
}

TEST_F(BodyTest, VelocityAxesAreSetOnTheirOwnAndDumped) {
    auto o = make("Body", at({0, 0}).body(BodyType::Dynamic, 0).quiet());
    RigidBody2D& rb = body(o);
    rb.setVelocity({3, 4});
    // Setting one axis must leave the other alone: (3, 4) becomes (1, 4) and then (1, -2).
    rb.setVelocityX(1);
    EXPECT_EQ(rb.velocity(), (Vec2{1, 4}));
    rb.setVelocityY(-2);
    EXPECT_EQ(rb.velocity(), (Vec2{1, -2}));
    steps(1);
    // One step moves the body by velocity times 0.02: 1 gives 0.02 and -2 gives -0.04.
    EXPECT_NEAR(o->position().x, 0.02f, 1e-6);
    EXPECT_NEAR(o->position().y, -0.04f, 1e-6);
    const Json fields = dumpObject(*o)["components"]["RigidBody2D"];
    EXPECT_EQ(fields["velocity"], Json::array({1, -2}));
    EXPECT_EQ(fields["bodyType"], "Dynamic");
    EXPECT_EQ(fields["gravityScale"], 0);
}

TEST_F(BodyTest, ForcesAndImpulsesUseTheBodysMass) {
    // A is made larger than B but gets the same mass, so a result that depended on the collider's
    // area would show.
    auto a = make("A", at({0, 0}).size({2, 2}).body(BodyType::Dynamic, 0).quiet());
    auto b = make("B", at({5, 0}).body(BodyType::Dynamic, 0).quiet());
    body(a).setMass(2); // mass is the body's, not its collider's area
    body(b).setMass(2);
    body(a).addForce({100, 0});
    body(b).addForce({1, 0}, ForceMode::Impulse);
    steps(1);
    // 100 / 2 * 0.02 = 1. The impulse on B does not depend on the step length: 1 / 2 = 0.5 at
    // once.
    EXPECT_NEAR(body(a).velocity().x, 100 / 2.0f * 0.02f, 1e-4) << "a force acts over one step";
    EXPECT_NEAR(body(b).velocity().x, 0.5f, 1e-5);
    steps(1);
    // Were the force still acting, the second step would bring the speed to 2.
    EXPECT_NEAR(body(a).velocity().x, 1, 1e-4) << "and is gone after it";
}

// The Sword of Stars stun: frozen in the air, then free to fall but never to turn.
TEST_F(BodyTest, FreezingHoldsTheBodyAndReleasingKeepsRotationFrozen) {
    auto o = make("Enemy", at({0, 5}).body(BodyType::Dynamic).quiet());
    RigidBody2D& rb = body(o);
    rb.setVelocity({3, 2});
    steps(2);
    const Vec2 held = o->position();
    rb.freezeAll();
    // The impulse hits a frozen body and must neither move it now nor be saved up for the release.
    rb.addForce({0, 50}, ForceMode::Impulse);
    steps(25);
    EXPECT_EQ(o->position(), held);
    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
    rb.releasePosition();
    EXPECT_FALSE(rb.positionXFrozen());
    EXPECT_FALSE(rb.positionYFrozen());
    EXPECT_TRUE(rb.rotationFrozen());
    steps(25);
    // Half a second of free fall from rest is about 1.2 units. With the old upward speed of 2
    // still there, the body would end only about 0.2 lower and fail this.
    EXPECT_LT(o->position().y, held.y - 1);
}

TEST_F(BodyTest, FrozenRotationSurvivesATippingFall) {
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        world().unloadScene();
        // The ledge reaches from -5 to 0, so a crate centred at 0.3 has its middle past the edge
        // and tips unless its rotation is frozen.
        make("Ledge", at({-2.5f, 0}).size({5, 1}).quiet());
        auto o = make("Crate", at({0.3f, 1.2f}).body(BodyType::Dynamic).quiet()); // overhangs the edge
        if (frozen) body(o).setConstraints(false, false, true);
        steps(50);
        if (frozen)
            EXPECT_NEAR(o->rotation(), 0, 1e-4);
        else
            EXPECT_GT(std::fabs(o->rotation()), 5);
    }
}

TEST_F(BodyTest, MovePositionDashesTheDistanceAndKeepsTheVelocity) {
    for (float dash : {2.0f, 2.5f, 3.5f}) {
        SCOPED_TRACE(dash);
        world().unloadScene();
        make("Ground", at({0, -0.5f}).size({40, 1}).quiet());
        auto hero = make("Hero", at({0, 0.25f}).size({0.5f, 0.5f}).body(BodyType::Dynamic).quiet());
        body(hero).setFixedRotation(true);
        // Lets the hero settle on the ground first, so that the start point is a resting one.
        steps(10);
        const Vec2 from = hero->position();
        // Sets the speed to a known 0, so anything left over from the dash shows in the check
        // below.
        body(hero).setVelocityX(0);
        body(hero).movePosition(from + Vec2{dash, 0});
        steps(3);
        EXPECT_NEAR(hero->position().x, from.x + dash, 0.01f);
        EXPECT_NEAR(hero->position().y, from.y, 0.01f);
        EXPECT_NEAR(body(hero).velocity().x, 0, 1e-3);
        steps(10);
        // Ten more steps would show any speed left behind by the move as drift.
        EXPECT_NEAR(hero->position().x, from.x + dash, 0.01f) << "the move is over";
    }
}

TEST_F(BodyTest, AWallStopsTheDash) {
    make("Ground", at({0, -0.5f}).size({40, 1}).quiet());
    make("Wall", at({2, 1}).size({1, 2}).quiet());
    auto hero = make("Hero", at({0, 0.25f}).size({0.5f, 0.5f}).body(BodyType::Dynamic).quiet());
    body(hero).setFixedRotation(true);
    steps(10);
    body(hero).movePosition(hero->position() + Vec2{3.5f, 0});
    steps(10);
    // The wall's near face is at 2 - 0.5 = 1.5 and the hero is 0.25 from centre to side, so it
    // stops at 1.25 and not at 3.5.
    EXPECT_NEAR(hero->position().x, 1.25f, 0.03f) << "pressed against the wall's face";
}

// A platform moved by its transform (no body) and a rider on it, parented to it and later let go.
TEST_F(BodyTest, ARiderParentedToAMovingPlatformIsCarriedAndKeepsItsPlaceWhenLetGo) {
    // Runs unparented first, to show that a platform moved by its transform does not drag the
    // rider along by contact alone.
    for (bool parented : {false, true}) {
        SCOPED_TRACE(parented ? "parented" : "not parented");
        world().unloadScene();
        auto platform = make("Platform", at({0, 0}).size({6, 0.5f}).quiet());
        auto rider = make("Rider", at({0, 0.5f}).size({0.5f, 0.5f}).body(BodyType::Dynamic).quiet());
        steps(10);
        const Vec2 start = rider->position();
        if (parented) rider->setParent(platform.get());
        const Vec2 stepMove = parented ? Vec2{0.02f, 0.01f} : Vec2{0.02f, 0}; // rising would lift it anyway
        for (int i = 0; i < 30; ++i) {
            platform->setPosition(platform->position() + stepMove);
            steps(1);
        }
        // 30 moves of (0.02, 0.01) carry the parented rider by (0.6, 0.3).
        const Vec2 carried = parented ? stepMove * 30 : Vec2{0, 0};
        EXPECT_NEAR(rider->position().x, start.x + carried.x, 2e-3);
        EXPECT_NEAR(rider->position().y, start.y + carried.y, 2e-3);
        EXPECT_NEAR(body(rider).position().x, rider->position().x, 0.03f) << "the body follows a step later";
        if (!parented) continue;
        rider->setParent(nullptr);
        const Vec2 left = rider->position();
        // Letting go must keep the rider's place in the world, not turn its place relative to the
        // platform into a world position.
        EXPECT_NEAR(left.x, start.x + carried.x, 1e-4);
        for (int i = 0; i < 10; ++i) {
            platform->setPosition(platform->position() + Vec2{0.02f, 0});
            steps(1);
        }
        // The platform goes on by 10 * 0.02 = 0.2, while the rider may end at most 0.045 from
        // where it was let go.
        EXPECT_NEAR(rider->position().x, left.x + 0.02f, 0.025f) << "no longer carried (one step in flight)";
    }
}

TEST_F(BodyTest, SettingTheTransformTeleportsAndKeepsTheVelocity) {
    auto o = make("Body", at({0, 0}).body(BodyType::Dynamic, 0).quiet());
    body(o).setVelocity({1, 0});
    steps(1);
    // The new place is taken over as it is and the step continues from there: 10 + 1 * 0.02 =
    // 10.02.
    o->setPosition({10, 10});
    steps(1);
    EXPECT_NEAR(o->position().x, 10.02f, 1e-5);
    EXPECT_NEAR(o->position().y, 10, 1e-5);
    EXPECT_EQ(body(o).velocity(), (Vec2{1, 0}));
}

TEST_F(BodyTest, TheSameInputsGiveTheSameWorldByteForByte) {
    auto run = [&] {
        world().unloadScene();
        make("Ground", at({0, 0}).size({20, 1}).quiet());
        for (int i = 0; i < 24; ++i) {
            // Six columns, the odd ones shifted by 0.1, with each crate 0.6 above the last. They
            // come down on each other and make many contacts, where a difference in order would
            // spread.
            auto o = make("Crate", at({(i % 6) * 0.55f - 1.3f + (i % 2) * 0.1f, 1.5f + i * 0.6f})
                                       .size({0.5f, 0.5f})
                                       .body(BodyType::Dynamic));
            if (i % 3 == 0) o->getComponent<RigidBody2D>()->setVelocity({1, 0});
        }
        steps(120);
        // The journal's length is added so that a differing number of logged contacts is noticed
        // even if the objects end up alike.
        return dumpObjects(world()).dump() + std::to_string(ContactLog::journal().size());
    };
    const std::string first = run();
    // The journal outlives the scene, so without this the second run would count the first run's
    // entries too.
    ContactLog::journal().clear();
    // Compared as a plain bool, so a mismatch does not print both dumps in full.
    EXPECT_TRUE(run() == first);
}
