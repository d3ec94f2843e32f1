/*
 * Builds tiny scenes with make(), advances them with steps() and compares the calls that
 * ContactLog wrote down with the expected sequence. Every ContactLog writes to one static journal,
 * so a test that runs several scenes, or wants to see only later calls, clears it in between.
 * ContactLog::of() folds runs of stay calls, which lets the expected lists hold whatever the
 * number of steps spent touching. Changes made between steps, such as disabling a collider or
 * ignoring a pair, are checked after at least one further step, when their calls have been made.
 */
#include "PhysicsTest.h"

#include "engine/physics/Physics2D.h"

using namespace engine;

using Calls = std::vector<std::string>;

// Box2D keeps resting polygons about 0.015 apart (their skins).
constexpr float kRest = 0.02f;

class ContactTest : public PhysicsTest {};

// The ball's radius is 0.25 and the zone spans y -0.5 to 0.5, so they overlap while the ball's
// centre is between 0.75 and -0.75. Sixty steps are 1.2 seconds, enough for the fall from y 2 to
// pass through both ends.
TEST_F(ContactTest, ABodyFallingThroughAZoneEntersStaysAndExitsOnBothSides) {
    make("Zone", at({0, 0}).size({2, 1}).trigger());
    make("Ball", at({0, 2}).circle(0.5f).body(BodyType::Dynamic));
    steps(60);
    EXPECT_EQ(ContactLog::of("Zone"), (Calls{"triggerEnter Ball", "triggerStay Ball", "triggerExit Ball"}));
    EXPECT_EQ(ContactLog::of("Ball"), (Calls{"triggerEnter Zone", "triggerStay Zone", "triggerExit Zone"}));
    // The lists above show a run of stays as one entry, so only the raw journal can prove that the
    // call was repeated while the two overlapped.
    EXPECT_GT(ContactLog::count("Zone triggerStay Ball"), 2);
}

// The crate's underside starts at 1.75 and the ground's top is at 0.5, so it falls 1.25 units
// before the enter call. Contacts and velocity are those ContactLog saved in that call; its stay
// handler leaves them alone.
TEST_F(ContactTest, ALandingBodyCollidesWithPointsNormalAndImpactSpeed) {
    auto ground = make("Ground", at({0, 0}).size({10, 1}));
    auto crate = make("Crate", at({0, 2}).size({0.5f, 0.5f}).body(BodyType::Dynamic));
    steps(60);
    EXPECT_EQ(ContactLog::of("Crate"), (Calls{"collisionEnter Ground", "collisionStay Ground"}));
    EXPECT_EQ(ContactLog::of("Ground"), (Calls{"collisionEnter Crate", "collisionStay Crate"}));
    const auto& log = *crate->getComponent<ContactLog>();
    ASSERT_EQ(log.lastContacts.size(), 2u) << "a box lands on two corners";
    for (const auto& c : log.lastContacts) {
        EXPECT_NEAR(c.point.y, 0.5f, 0.05f);
        EXPECT_NEAR(c.normal.y, 1, 1e-4) << "the normal points away from the ground, toward the crate";
    }
    // The velocity is that of the other object relative to the listener: a ground at rest minus a
    // crate moving down gives a positive y. A fall of 1.25 units at 9.81 ends at about 4.95, well
    // above the bound.
    EXPECT_GT(log.lastRelativeVelocity.y, 3) << "seen from the crate, the ground comes at the impact speed";
    // Both sides get the same contact, but each sees the normal pointing from the other object
    // toward itself, so the ground's is reversed.
    EXPECT_NEAR(ground->getComponent<ContactLog>()->lastContacts.at(0).normal.y, -1, 1e-4);
}

// A ball resting in a zone, then taken out of the world in one of three ways.
TEST_F(ContactTest, LeavingTheWorldEndsTouchingPairsWithAnExit) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. The world is passed in
        // because destroying goes through it, while the other two ways need only the ball.
        void (*leave)(World&, Object& ball);
        // Disabling the collider leaves the ball's ContactLog active, so it still hears the exit.
        // A deactivated or destroyed ball gets no call, and only the zone's side is written.
        bool ballHearsIt;
        // What alive() says about the ball's collider inside the zone's exit call. After a destroy
        // the call still comes, with a collider that already reports itself dead.
        bool ballAlive;
    } cases[] = {
        {"collider disabled", [](World&, Object& b) { col(b.handle()).setEnabled(false); }, true, true},
        {"object deactivated", [](World&, Object& b) { b.setActive(false); }, false, true},
        {"object destroyed", [](World& w, Object& b) { w.destroy(b); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one world and one journal. Clearing the journal after the unload also
        // drops whatever the unload itself may have written.
        world().unloadScene();
        ContactLog::journal().clear();
        auto zone = make("Zone", at({0, 0}).size({2, 2}).trigger());
        // Gravity scale 0 keeps the ball inside the zone; a falling ball could leave by itself and
        // write an exit the case did not cause.
        auto ball = make("Ball", at({0, 0}).circle(0.5f).body(BodyType::Dynamic, 0));
        steps(3);
        c.leave(world(), *ball);
        steps(3);
        const Calls heard{"triggerEnter Ball", "triggerStay Ball", "triggerExit Ball"};
        EXPECT_EQ(ContactLog::of("Zone"), heard);
        EXPECT_EQ(ContactLog::count("Ball triggerExit Zone"), c.ballHearsIt ? 1 : 0);
        EXPECT_EQ(zone->getComponent<ContactLog>()->otherAliveAtExit, c.ballAlive);
    }
}

// The first two steps give enter and stay. Disabling and enabling before the third gives exit and
// enter in that one step, the next disable gives the second exit and the last enable the third
// enter. No stay follows the second enter because the collider is off again before another step.
TEST_F(ContactTest, ReenablingAColliderEntersAgain) {
    make("Zone", at({0, 0}).size({2, 2}).trigger());
    auto ball = make("Ball", at({0, 0}).circle(0.5f).body(BodyType::Dynamic, 0));
    steps(2);
    col(ball).setEnabled(false);
    col(ball).setEnabled(true); // within one frame: still an exit and a new enter
    steps(1);
    col(ball).setEnabled(false);
    steps(1);
    col(ball).setEnabled(true);
    steps(1);
    EXPECT_EQ(ContactLog::of("Zone"), (Calls{"triggerEnter Ball", "triggerStay Ball", "triggerExit Ball",
                                             "triggerEnter Ball", "triggerExit Ball", "triggerEnter Ball"}));
}

// The exit sign of a level: solid until the way opens, then a trigger the hero walks into.
TEST_F(ContactTest, ABodyPressedAgainstASolidThatBecomesATriggerGetsAnEnter) {
    auto sign = make("Sign", at({0, 0}));
    make("Hero", at({0, 0.8f}).size({0.5f, 0.5f}).body(BodyType::Dynamic));
    steps(30);
    ASSERT_EQ(ContactLog::of("Hero"), (Calls{"collisionEnter Sign", "collisionStay Sign"}));
    // Drops the landing calls, so the lists below hold exactly what the single step after the
    // switch produced.
    ContactLog::journal().clear();
    col(sign).setTrigger(true);
    steps(1);
    // The solid contact has to end before the trigger one begins: a listener that tracks touching
    // objects would otherwise see two overlapping pairs for the same collider.
    EXPECT_EQ(ContactLog::of("Hero"), (Calls{"collisionExit Sign", "triggerEnter Sign"}));
    EXPECT_EQ(ContactLog::of("Sign"), (Calls{"collisionExit Hero", "triggerEnter Hero"}));
}

namespace {
// Changes the world from inside contact calls: the sign turns into a trigger, a spawned object appears
// and the toucher is switched off, all while the step's calls are being made.
class Meddler : public Behaviour {
    ENGINE_BEHAVIOUR(Meddler, Behaviour)
  public:
    void onCollisionEnter2D(Collision2D& c) override {
        // Turning the sign into a trigger ends the very pair whose enter call is running, so a
        // collision exit and a trigger enter are due next.
        gameObject().getComponent<Collider2D>()->setTrigger(true);
        auto spawned = gameObject().world().createObject("Spawned");
        spawned->setPosition({5, 5});
        spawned->addComponent<BoxCollider2D>()->setTrigger(true);
        // Moves the toucher under the sign in the object tree while the call about it is still
        // being made.
        c.collider().gameObject().setParent(&gameObject());
    }
    void onTriggerEnter2D(Collider2D& other) override {
        // Switching the hero off inside its own enter call ends the trigger pair, and the sign
        // must still hear the exit.
        if (other.gameObject().name == "Hero") other.gameObject().setActive(false);
    }
};
} // namespace
ENGINE_REGISTER(Meddler)

TEST_F(ContactTest, CallbacksMayChangeTheWorldWhileCallsAreMade) {
    auto sign = make("Sign", at({0, 0}));
    sign->addComponent<Meddler>();
    auto hero = make("Hero", at({0, 0.8f}).size({0.5f, 0.5f}).body(BodyType::Dynamic));
    steps(30);
    EXPECT_TRUE(col(sign).isTrigger());
    EXPECT_EQ(hero->parent(), sign.get());
    EXPECT_FALSE(hero->activeSelf());
    ASSERT_NE(world().find("Spawned"), nullptr);
    // The trigger created inside a callback is a full part of the physics world: a query at its
    // position finds it and nothing else.
    EXPECT_EQ(Physics2D::overlapCircleAll({5, 5}, 0.1f, LayerMask::everything()).size(), 1u);
    // Each callback ends the pair it was called for, so no stay comes between an enter and its
    // exit.
    EXPECT_EQ(ContactLog::of("Sign"),
              (Calls{"collisionEnter Hero", "collisionExit Hero", "triggerEnter Hero", "triggerExit Hero"}));
}

// A projectile moved without a dynamic body still meets the static ground.
TEST_F(ContactTest, NonDynamicTriggersMeetStaticGround) {
    struct Case {
        const char* name;
        // Without a value the arrow gets a collider but no RigidBody2D, and the loop moves its
        // transform instead.
        std::optional<BodyType> body;
    } cases[] = {{"kinematic arrow", BodyType::Kinematic}, {"arrow moved by its transform", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().unloadScene();
        ContactLog::journal().clear();
        auto ground = make("Ground", at({0, 0}).size({10, 1}));
        ground->tag = "Ground Collider";
        Spec arrow = at({0, 3}).size({0.1f, 0.5f}).trigger();
        if (c.body) arrow.body(*c.body);
        auto a = make("Arrow", arrow);
        std::string tagSeen;
        // Stops at the first call the arrow hears, so no stay can follow the enter in the lists
        // below. Fifty moves of 0.1 cover 5 units, more than the 2.25 between the arrow's tip and
        // the ground, so a missed contact ends the loop with an empty list.
        for (int i = 0; i < 50 && ContactLog::of("Arrow").empty(); ++i) {
            // Both ways move the arrow 0.1 down per step: a speed of 5 for 0.02 seconds, or the
            // same distance set directly.
            if (c.body)
                body(a).setVelocity({0, -5});
            else
                a->setPosition(a->position() + Vec2{0, -0.1f});
            steps(1);
        }
        EXPECT_EQ(ContactLog::of("Arrow"), (Calls{"triggerEnter Ground"}));
        EXPECT_EQ(ContactLog::of("Ground"), (Calls{"triggerEnter Arrow"}));
        // The arrow is 0.5 long, so its tip meets the ground's top at 0.5 when its centre is at
        // 0.75. The tolerance allows for one step of 0.1 past that point.
        EXPECT_NEAR(a->position().y, 0.75f, 0.11f) << "met as the tip reached the ground's top";
    }
}

TEST_F(ContactTest, IgnoringAPairEndsItsContactAndLetsItThrough) {
    auto ground = make("Ground", at({0, 0}).size({10, 1}));
    auto crate = make("Crate", at({0, 0.8f}).size({0.5f, 0.5f}).body(BodyType::Dynamic));
    steps(20);
    Physics2D::ignoreCollision(col(crate), col(crate)); // a pair with itself: nothing happens
    steps(20);
    EXPECT_NEAR(crate->position().y, 0.75f, kRest);
    EXPECT_EQ(ContactLog::of("Crate"), (Calls{"collisionEnter Ground", "collisionStay Ground"}));
    Physics2D::ignoreCollision(col(crate), col(ground));
    // One step is enough for a touching pair to end once it is ignored, and both sides hear it.
    steps(1);
    EXPECT_EQ(ContactLog::of("Crate").back(), "collisionExit Ground");
    EXPECT_EQ(ContactLog::of("Ground").back(), "collisionExit Crate");
    steps(30);
    EXPECT_LT(crate->position().y, -1) << "it fell through";
    // The crate passes through the ground's whole area on its way down, and no second enter may
    // come from that.
    EXPECT_EQ(ContactLog::count("Crate collisionEnter Ground"), 1);
}

// Hero and crate start at the same height over the same ground, and only the hero's layer is
// ignored, so the crate shows that other layers still collide.
TEST_F(ContactTest, IgnoredLayersDoNotTouch) {
    make("Ground", at({0, 0}).size({10, 1}).layer(kGround));
    auto hero = make("Hero", at({0, 0.8f}).size({0.5f, 0.5f}).body(BodyType::Dynamic).layer(kPlayer));
    auto crate = make("Crate", at({2, 0.8f}).size({0.5f, 0.5f}).body(BodyType::Dynamic).layer(kEnemy));
    Physics2D::ignoreLayerCollision(kPlayer, kGround);
    steps(30);
    EXPECT_LT(hero->position().y, -1);
    EXPECT_NEAR(crate->position().y, 0.75f, kRest);
    EXPECT_TRUE(ContactLog::of("Hero").empty());
    crate->layer = kPlayer; // a layer changed by code takes effect in the next step
    steps(30);
    EXPECT_LT(crate->position().y, -1);
    // The crate was already resting when its layer changed, so the new layer has to end a touching
    // pair as well as prevent new ones.
    EXPECT_EQ(ContactLog::of("Crate").back(), "collisionExit Ground");
}

// The feet have a collider but no body, the hero a body but no collider. A contact of the feet is
// reported to both objects, each with its own ContactLog.
TEST_F(ContactTest, ChildCollidersBelongToTheParentsBodyAndBothObjectsHear) {
    make("Ground", at({0, 0}).size({10, 1}));
    auto hero = world().createObject("Hero");
    hero->setPosition({0, 2});
    auto rb = hero->addComponent<RigidBody2D>();
    hero->addComponent<ContactLog>();
    auto feet = world().createObject("Feet", hero.get());
    feet->setLocalPosition({0, -0.5f});
    feet->addComponent<BoxCollider2D>()->setSize({0.5f, 0.2f});
    feet->addComponent<ContactLog>();
    EXPECT_TRUE(col(feet).attachedRigidbody() == rb);
    steps(60);
    EXPECT_EQ(ContactLog::of("Feet"), (Calls{"collisionEnter Ground", "collisionStay Ground"}));
    EXPECT_EQ(ContactLog::of("Hero"), (Calls{"collisionEnter Ground", "collisionStay Ground"}));
    // The feet are 0.2 high and rest with their centre at 0.6; the hero is 0.5 above them, hence
    // 1.1.
    EXPECT_NEAR(hero->position().y, 1.1f, kRest) << "resting on the feet";
    rb->setEnabled(false); // the feet stay where they are, on a static body of their own
    EXPECT_TRUE(col(feet).attachedRigidbody().empty());
    steps(10);
    EXPECT_NEAR(feet->position().y, 0.6f, kRest);
}

TEST_F(ContactTest, FlippingABodyDoesNotEndItsContacts) {
    make("Ground", at({0, 0}).size({10, 1}));
    auto hero = make("Hero", at({0, 0.8f}).size({0.5f, 0.5f}).body(BodyType::Dynamic));
    // The offset moves the 0.5 wide box to -0.15..0.35 around the hero, so mirroring it changes
    // which side a probe hits.
    hero->getComponent<Collider2D>()->setOffset({0.1f, 0});
    steps(20);
    auto leftEdge = [&] {
        // The probe covers about -0.32 to -0.28 from the hero: outside the box as built, inside
        // the mirrored one at -0.35..0.15. At the hero's own height it stays clear of the ground,
        // which the mask would also find.
        const Vec2 p = hero->position() + Vec2{-0.3f, 0};
        return !Physics2D::overlapCircleAll(p, 0.02f, LayerMask::everything()).empty();
    };
    EXPECT_FALSE(leftEdge());
    hero->setLocalScale({-1, 1});
    EXPECT_TRUE(leftEdge()) << "the offset box is mirrored";
    steps(5);
    hero->setLocalScale({1, 1});
    steps(5);
    // Neither flip may write an exit or a second enter, although the shape touching the ground
    // changed both times.
    EXPECT_EQ(ContactLog::of("Hero"), (Calls{"collisionEnter Ground", "collisionStay Ground"}));
}
