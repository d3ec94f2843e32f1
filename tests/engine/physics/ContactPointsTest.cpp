#include <optional>

#include "PhysicsTest.h"
#include "engine/physics/Physics2D.h"

using namespace engine;

namespace {

// Keeps what the last collision stay call showed: the points read in the call, and a copy of the collision.
class PointReader : public Behaviour {
    ENGINE_BEHAVIOUR(PointReader, Behaviour)
  public:
    std::vector<ContactPoint2D> seen;
    std::optional<Collision2D> kept;
    void onCollisionStay2D(Collision2D& c) override {
        kept.emplace(c);
        seen.assign(c.contacts().begin(), c.contacts().end());
    }
};

// While armed, lifts another body far up in its own stay call, and makes physics see the move at once.
class Lifter : public Behaviour {
    ENGINE_BEHAVIOUR(Lifter, Behaviour)
  public:
    Handle<Object> target;
    bool armed = false;
    void onCollisionStay2D(Collision2D&) override {
        if (!armed) return;
        armed = false;
        target->setPosition(target->position() + Vec2{0, 5});
        Physics2D::overlapCircleAll({0, -20}, 0.1f, LayerMask::everything());
    }
};

} // namespace

ENGINE_REGISTER(PointReader)
ENGINE_REGISTER(Lifter)

class ContactPointsTest : public PhysicsTest {
  protected:
    static void expectRestingOnTheGround(const std::vector<ContactPoint2D>& points) {
        ASSERT_EQ(points.size(), 2u) << "a box rests on two corners";
        for (const auto& p : points) {
            EXPECT_NEAR(p.point.y, 0.5f, 0.05f);
            EXPECT_NEAR(p.normal.y, 1, 1e-4);
        }
    }
};

// The points are those of the step that found the pair, even when a callback heard before this one moved a
// body and the pair's points had not been asked for yet.
TEST_F(ContactPointsTest, PointsAreThoseOfTheStepWhateverEarlierCallbacksMoved) {
    make("Ground", at({0, 0}).size({20, 1}).quiet());
    auto first = make("First", at({-3, 1}).size({0.5f, 0.5f}).body(BodyType::Dynamic).quiet());
    auto second = make("Second", at({3, 1}).size({0.5f, 0.5f}).body(BodyType::Dynamic).quiet());
    auto lifter = first->addComponent<Lifter>();
    lifter->target = second;
    auto reader = second->addComponent<PointReader>();
    steps(40);
    lifter->armed = true;
    steps(1);
    EXPECT_FALSE(lifter->armed);
    EXPECT_GT(second->position().y, 4) << "the lift took effect";
    expectRestingOnTheGround(reader->seen);
}

TEST_F(ContactPointsTest, ACopyOfACollisionKeepsItsPointsAfterTheCall) {
    make("Ground", at({0, 0}).size({20, 1}).quiet());
    auto crate = make("Crate", at({0, 1}).size({0.5f, 0.5f}).body(BodyType::Dynamic).quiet());
    auto reader = crate->addComponent<PointReader>();
    steps(40);
    ASSERT_TRUE(reader->kept.has_value());
    expectRestingOnTheGround({reader->kept->contacts().begin(), reader->kept->contacts().end()});
    Collision2D assigned = *reader->kept;
    assigned = *reader->kept;
    EXPECT_EQ(assigned.contacts().size(), 2u);
}
