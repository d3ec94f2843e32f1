#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsInstall.h"
#include "engine/physics/RigidBody2D.h"

using namespace engine;

namespace {
// Counts the trigger enters and exits its object gets.
class TriggerCount : public Behaviour {
    ENGINE_BEHAVIOUR(TriggerCount, Behaviour)
  public:
    int enters = 0, exits = 0;
    void onTriggerEnter2D(Collider2D&) override { ++enters; }
    void onTriggerExit2D(Collider2D&) override { ++exits; }
};
} // namespace
ENGINE_REGISTER(TriggerCount)

// Props moved by their animation's keys, with the physics world watching.
class AnimatedPropTest : public AnimFixture {
  protected:
    void SetUp() override {
        AnimFixture::SetUp();
        installPhysics(*engine_, {});
    }
    // A box collider offset from its object's origin (the hinge), animated by `controller`.
    Handle<Animator> prop(const std::string& controller, Vec2 hinge, Vec2 offset, Vec2 size, bool trigger) {
        auto o = world().createObject(controller);
        o->setPosition(hinge);
        auto c = o->addComponent<BoxCollider2D>();
        c->setOffset(offset);
        c->setSize(size);
        c->setTrigger(trigger);
        auto a = o->addComponent<Animator>();
        a->setController(controller);
        return a;
    }
    Handle<Object> hero(Vec2 at, float gravityScale) {
        auto o = world().createObject("Hero");
        o->setPosition(at);
        auto rb = o->addComponent<RigidBody2D>();
        rb->setGravityScale(gravityScale);
        o->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
        o->addComponent<TriggerCount>();
        return o;
    }
    void seconds(double s) { step(static_cast<int>(s * 64 + 0.5)); }
};

TEST_F(AnimatedPropTest, ASwungTriggerEntersTheHeroOncePerPass) {
    // The blade hangs 2 m below the hinge and swings through -60..60 degrees every 2 s; the hero floats
    // where the blade passes at the bottom of each swing (0.5 s, 1.5 s, ...).
    auto axe = prop("axe", {0, 3}, {0, -2}, {0.5f, 1}, true);
    auto h = hero({0, 1}, 0);
    seconds(0.25);
    EXPECT_NEAR(axe->gameObject().rotation(), -30, 0.5f);
    EXPECT_EQ(h->getComponent<TriggerCount>()->enters, 0);
    seconds(3.75);
    EXPECT_EQ(h->getComponent<TriggerCount>()->enters, 4);
    EXPECT_EQ(h->getComponent<TriggerCount>()->exits, 4);
    EXPECT_NEAR(h->position().y, 1, 1e-4f) << "a trigger lets the hero be";
}

TEST_F(AnimatedPropTest, AFloorThatSwingsOpenStopsCarryingTheHero) {
    // A 3 m flap hinged at its left end; opening turns it down by 90 degrees and drops the hinge 0.5 m.
    auto hatch = prop("hatch", {-1.5f, 0}, {1.5f, 0}, {3, 0.2f}, false);
    auto h = hero({0, 0.5f}, 1);
    seconds(1);
    EXPECT_NEAR(h->position().y, 0.35f, 0.03f) << "the closed flap holds the hero up";
    EXPECT_EQ(hatch->gameObject().rotation(), 0) << "a state without keys leaves the pose alone";

    hatch->setTrigger("open");
    seconds(0.25); // the first of these frames takes the transition and starts the clip at 0
    EXPECT_NEAR(hatch->gameObject().rotation(), -90 * (15 / 64.0f) / 0.5f, 1e-3f) << "linear between keys";
    seconds(0.75);
    EXPECT_FLOAT_EQ(hatch->gameObject().rotation(), -90) << "an ended clip holds its last key";
    EXPECT_NEAR(hatch->gameObject().position().x, -1.5f, 1e-5f) << "keys are offsets from the scene pose";
    EXPECT_NEAR(hatch->gameObject().position().y, -0.5f, 1e-5f);
    EXPECT_LT(h->position().y, -2) << "with the flap turned away the hero falls";
}
