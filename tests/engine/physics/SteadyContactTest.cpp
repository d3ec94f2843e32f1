#include "PhysicsTest.h"

using namespace engine;

using Calls = std::vector<std::string>;

namespace {

class StayVelocity : public Behaviour {
    ENGINE_BEHAVIOUR(StayVelocity, Behaviour)
  public:
    Vec2 relative, atExit{99, 99};
    int stays = 0;
    Handle<RigidBody2D> push; // given a fast velocity from each stay call, when set
    void onCollisionStay2D(Collision2D& c) override {
        relative = c.relativeVelocity();
        ++stays;
        if (push) push->setVelocity({0, 40});
    }
    void onCollisionExit2D(Collision2D& c) override { atExit = c.relativeVelocity(); }
};

} // namespace

ENGINE_REGISTER(StayVelocity)

// While nothing starts or stops touching, each step's pairs are last step's brought up to date. These are the
// changes between two steps that Box2D's contact list alone does not show.
class SteadyContactTest : public PhysicsTest {
  protected:
    Handle<Object> ground, crate;
    void SetUp() override {
        PhysicsTest::SetUp();
        settle();
    }
    // A crate come to rest on the ground, with the journal cleared.
    void settle() {
        ground = make("Ground", at({0, 0}).size({10, 1}));
        crate = make("Crate", at({0, 1}).size({0.5f, 0.5f}).body(BodyType::Dynamic));
        steps(40);
        ContactLog::journal().clear();
    }
};

// Changes undone before the next step: Box2D hands the collider's new fixture, and then the new contact, the
// memory of the old ones, yet the pair ends and enters again.
TEST_F(SteadyContactTest, AColliderChangedAndChangedBackBetweenStepsEndsItsPairAndEntersAgain) {
    struct Case {
        const char* name;
        void (*change)(Collider2D&);
    } cases[] = {
        {"switched off and on",
         [](Collider2D& c) {
             c.setEnabled(false);
             c.setEnabled(true);
         }},
        {"turned trigger and back",
         [](Collider2D& c) {
             c.setTrigger(true);
             c.setTrigger(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().unloadScene();
        settle();
        c.change(col(crate));
        steps(3);
        EXPECT_EQ(ContactLog::of("Crate"),
                  (Calls{"collisionExit Ground", "collisionEnter Ground", "collisionStay Ground"}));
    }
}

TEST_F(SteadyContactTest, StayCallsKeepComingWithTheVelocityOfTheirStep) {
    auto seen = crate->addComponent<StayVelocity>();
    steps(5);
    EXPECT_EQ(seen->stays, 5);
    EXPECT_NEAR(seen->relative.x, 0, 1e-3);
    body(crate).setVelocity({3, 0});
    steps(1);
    EXPECT_EQ(ContactLog::of("Crate"), (Calls{"collisionStay Ground"}));
    EXPECT_LT(seen->relative.x, -2) << "seen from the sliding crate, the ground goes the other way";
}

TEST_F(SteadyContactTest, BehavioursAddedOrRemovedDuringATouchHearOrStopHearingAtOnce) {
    auto seen = crate->addComponent<StayVelocity>();
    steps(2);
    EXPECT_EQ(seen->stays, 2);
    EXPECT_EQ(ContactLog::count("Crate collisionStay Ground"), 2);
    world().destroy(*crate->getComponent<ContactLog>());
    steps(1); // the destruction takes effect at the end of the frame
    steps(2);
    EXPECT_EQ(seen->stays, 5);
    EXPECT_EQ(ContactLog::count("Crate collisionStay Ground"), 3);
}

TEST_F(SteadyContactTest, AStayReportsTheVelocityTheStepLeftEvenWhenAnEarlierCallChangedIt) {
    auto second = make("Second", at({2, 1}).size({0.5f, 0.5f}).body(BodyType::Dynamic));
    steps(40);
    auto first = crate->addComponent<StayVelocity>();
    auto later = second->addComponent<StayVelocity>();
    first->push = second->getComponent<RigidBody2D>();
    steps(1);
    ASSERT_EQ(later->stays, 1);
    EXPECT_NEAR(later->relative.y, 0, 1e-3) << "the crate's call, heard first, pushed the second one up";
}

TEST_F(SteadyContactTest, AnExitReportsTheVelocityOfTheLastStay) {
    auto seen = crate->addComponent<StayVelocity>();
    steps(5);
    crate->setPosition({0, 5});
    steps(1);
    ASSERT_EQ(ContactLog::of("Crate"), (Calls{"collisionStay Ground", "collisionExit Ground"}));
    EXPECT_NEAR(seen->atExit.y, 0, 1e-3) << "not the speed it landed at, steps ago";
}
