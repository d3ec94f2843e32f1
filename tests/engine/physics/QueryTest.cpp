/*
 * Asks Physics2D which colliders a circle overlaps and compares the names found with the geometry
 * worked out by hand. SetUp() lays out a fixed row of colliders on three layers, and tests that
 * need other shapes add them well away from that row or on a layer that keeps the answers apart.
 * Very small circles serve as point probes for the outline of a shape. Several tests query
 * straight after changing a transform, with no step in between.
 */
#include "PhysicsTest.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

using namespace engine;

namespace {
// Keeps the order of the results, so comparing the lists checks the sorting as well as the
// content.
std::vector<std::string> names(const std::vector<Handle<Collider2D>>& found) {
    std::vector<std::string> out;
    for (const auto& c : found)
        out.push_back(c->gameObject().name);
    return out;
}
} // namespace

class QueryTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Made out of spatial order, so creation order is what sorts the results.
        make("E2", at({3, 0}).circle(1).body(BodyType::Dynamic, 0).layer(kEnemy));
        make("E1", at({1, 0}).layer(kEnemy));
        make("Zone", at({2, 0}).size({2, 2}).trigger().layer(kEnemy));
        make("P", at({0, 0}).layer(kPlayer));
        make("G", at({0, -2}).size({10, 1}).layer(kGround));
        // This one and the hidden one below lie within reach of the larger circles, so they would
        // turn up if a disabled collider or an inactive object were still found.
        auto off = make("Off", at({1.5f, 0}).layer(kEnemy));
        col(off).setEnabled(false);
        auto hidden = make("Hidden", at({2.5f, 0}).layer(kEnemy));
        hidden->setActive(false);
    }
};

TEST_F(QueryTest, CircleFindsEveryColliderOfTheMaskInCreationOrder) {
    const LayerMask enemy = LayerMask::of(kEnemy), player = LayerMask::of(kPlayer);
    const LayerMask ground = LayerMask::of(kGround);
    // At (2, 0) a radius of 1.2 reaches x 0.8 to 3.2, touching E2, E1 and the zone but not P,
    // which ends at 0.5; adding the player layer therefore changes nothing. E2 ends at 3.5, so a
    // radius of 0.2 misses it from 3.75 and hits it from 3.4.
    struct Case {
        Vec2 centre;
        float radius;
        LayerMask mask;
        std::vector<std::string> expected;
    } cases[] = {
        {{2, 0}, 1.2f, enemy, {"E2", "E1", "Zone"}},
        {{2, 0}, 1.2f, enemy | player, {"E2", "E1", "Zone"}},
        {{0, 0}, 0.2f, player, {"P"}},
        {{0, 0}, 0.2f, enemy, {}},
        {{0, -1.4f}, 0.2f, ground, {"G"}},
        {{0, -1.4f}, 0.2f, LayerMask::everything(), {"G"}},
        {{2, 0}, 5, LayerMask::everything(), {"E2", "E1", "Zone", "P", "G"}},
        {{3.75f, 0}, 0.2f, enemy, {}}, // just off the circle
        {{3.4f, 0}, 0.2f, enemy, {"E2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at (" << c.centre.x << ", " << c.centre.y << ") r " << c.radius);
        EXPECT_EQ(names(Physics2D::overlapCircleAll(c.centre, c.radius, c.mask)), c.expected);
        // The single-result query must return the first of the full list, or an empty handle when
        // nothing matches.
        auto first = Physics2D::overlapCircle(c.centre, c.radius, c.mask);
        EXPECT_EQ(first.empty() ? "" : first->gameObject().name, c.expected.empty() ? "" : c.expected[0]);
    }
}

TEST_F(QueryTest, CapsulesAndConcaveOutlinesHaveTheirTrueShape) {
    auto l = world().createObject("L");
    // At x 10, 20 and 30 the new shapes are beyond the ground, which ends at 5, so a query on all
    // layers can only meet them.
    l->setPosition({10, 0});
    l->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    auto capsule = world().createObject("Capsule");
    capsule->setPosition({20, 0});
    capsule->addComponent<CapsuleCollider2D>()->setSize({1, 3});
    auto sideways = world().createObject("Sideways");
    sideways->setPosition({30, 0});
    auto s = sideways->addComponent<CapsuleCollider2D>();
    s->setSize({3, 1});
    s->setDirection(CapsuleDirection::Horizontal);
    // The upright capsule has radius 0.5 and end centres at y 1 and -1. The probe at (20.45, 1.4)
    // is about 0.6 from the upper centre and misses, though a box of the same size would contain
    // it. The sideways capsule repeats this with the axes swapped.
    struct Case {
        Vec2 at;
        bool hit;
    } cases[] = {
        {{10.5f, 1.5f}, true}, {{11.5f, 1.5f}, false},  {{11.5f, 0.5f}, true}, // the notch of the L is empty
        {{20, 1.4f}, true},    {{20.45f, 1.4f}, false}, {{20.45f, 0}, true},   // round ends, straight sides
        {{31.4f, 0}, true},    {{31.4f, 0.45f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "(" << c.at.x << ", " << c.at.y << ")");
        EXPECT_EQ(!Physics2D::overlapCircleAll(c.at, 0.02f, LayerMask::everything()).empty(), c.hit);
    }
}

// No step runs between the move and the queries. Both the new place and the old one are checked,
// as a stale shape would still answer at the origin.
TEST_F(QueryTest, QueriesSeeTransformsSetByCodeBeforeTheNextStep) {
    world().find("P")->setPosition({6, 0});
    EXPECT_EQ(names(Physics2D::overlapCircleAll({6, 0}, 0.2f, LayerMask::of(kPlayer))),
              std::vector<std::string>{"P"});
    EXPECT_TRUE(Physics2D::overlapCircleAll({0, 0}, 0.2f, LayerMask::of(kPlayer)).empty());
}

TEST_F(QueryTest, ShapesFollowTheObjectsScaleAndMirroring) {
    auto o = world().createObject("Scaled");
    o->layer = kPlayer;
    o->setPosition({0, 5});
    auto box = o->addComponent<BoxCollider2D>();
    // The box is 1 wide and now spans 0.5 to 1.5, so probes at 1.4 and 1.6 fall on either side of
    // its edge.
    box->setOffset({1, 0});
    auto at = [](float x) {
        return !Physics2D::overlapCircleAll({x, 5}, 0.05f, LayerMask::of(kPlayer)).empty();
    };
    EXPECT_TRUE(at(1.4f));
    EXPECT_FALSE(at(1.6f));
    // The scale applies to offset and size together: the centre goes from 1 to -2 and the width
    // from 1 to 2.
    o->setLocalScale({-2, 1}); // mirrored and twice as wide: the box spans -3..-1
    EXPECT_TRUE(at(-2.9f));
    EXPECT_TRUE(at(-1.1f));
    EXPECT_FALSE(at(1.4f));
    EXPECT_FALSE(at(-0.9f));
}

TEST_F(QueryTest, ABodyUnderAFlippedParentIsMirroredToo) {
    auto enemy = world().createObject("Enemy");
    enemy->setPosition({0, 8});
    auto bodyPart = world().createObject("Body", enemy.get());
    // Without gravity the body stays at y 8, the height at which the probes look.
    bodyPart->addComponent<RigidBody2D>()->setGravityScale(0);
    bodyPart->addComponent<BoxCollider2D>()->setOffset({1, 0});
    // Lets physics build the body unflipped first, so the flip below has to change a shape that
    // already exists.
    steps(1);
    auto hit = [](float x) {
        return !Physics2D::overlapCircleAll({x, 8}, 0.05f, LayerMask::everything()).empty();
    };
    EXPECT_TRUE(hit(1));
    EXPECT_FALSE(hit(-1));
    // Only the parent is flipped, and no step follows: the child's body has to pick up the
    // mirroring from its parent's scale by the next query.
    enemy->setLocalScale({-1, 1});
    EXPECT_TRUE(hit(-1));
    EXPECT_FALSE(hit(1));
}
