/*
 * Checks that a component type knows which contact callbacks it overrides and that those callbacks
 * are really called. The overrides sit in a base class without a type declaration, and only the
 * class derived from it is registered. One test reads the flags from the static type, the other
 * plays a landing and a pass through a trigger and counts the calls.
 */
#include "PhysicsTest.h"

using namespace engine;

namespace {

// Overrides come from a base that declares no type information of its own, as shared enemy bases do.
class EnterCounterBase : public Behaviour {
  public:
    int collisionEnters = 0, triggerExits = 0;
    void onCollisionEnter2D(Collision2D&) override { ++collisionEnters; }
    void onTriggerExit2D(Collider2D&) override { ++triggerExits; }
};

class EnterCounter : public EnterCounterBase {
    ENGINE_BEHAVIOUR(EnterCounter, EnterCounterBase)
};

} // namespace

ENGINE_REGISTER(EnterCounter)

TEST(ContactHooksTest, ATypeNamesTheContactCallbacksItOverrides) {
    EXPECT_EQ(ContactLog::staticType().contactHooks, HookTriggerEnter | HookTriggerStay | HookTriggerExit |
                                                         HookCollisionEnter | HookCollisionStay |
                                                         HookCollisionExit);
    // Exactly the two overrides of the undeclared base, although EnterCounter itself overrides
    // nothing.
    EXPECT_EQ(EnterCounter::staticType().contactHooks, HookCollisionEnter | HookTriggerExit);
    EXPECT_EQ(RigidBody2D::staticType().contactHooks, 0u);
    EXPECT_EQ(BoxCollider2D::staticType().contactHooks, 0u);
}

class ContactHooksSceneTest : public PhysicsTest {};

TEST_F(ContactHooksSceneTest, CallbacksOverriddenInAnUndeclaredBaseAreCalled) {
    make("Ground", at({0, 0}).size({10, 1}).quiet());
    auto crate = make("Crate", at({0, 2}).size({0.5f, 0.5f}).body(BodyType::Dynamic).quiet());
    auto counter = crate->addComponent<EnterCounter>();
    auto zone = make("Zone", at({5, 2}).size({1, 1}).trigger().quiet());
    auto zoneCounter = zone->addComponent<EnterCounter>();
    steps(60);
    // The crate lands within the 60 steps, and resting on the ground must not count as entering
    // again.
    EXPECT_EQ(counter->collisionEnters, 1);
    crate->setPosition({5, 2});
    // The crate has to be stepped inside the zone before it is moved out, since an exit needs an
    // overlap that was seen first.
    steps(2);
    crate->setPosition({-3, 2});
    steps(2);
    EXPECT_EQ(zoneCounter->triggerExits, 1);
}
