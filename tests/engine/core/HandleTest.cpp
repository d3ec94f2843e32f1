/*
 * Checks what a handle still gives once its object is destroyed, and what it must not do. Two
 * behaviours publish themselves in a static from awake(), as the tests need instances that outlast
 * a scene. A handle keeps its target in memory and readable but no longer alive, so the tests look
 * at alive(), at the values behind the handle and at the contents of the world separately.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "engine/core/Published.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Published the way game managers publish themselves.
class Manager : public Behaviour {
    ENGINE_BEHAVIOUR(Manager, Behaviour)
  public:
    static inline Published<Manager> instance;
    int value = 0;
    Handle<Object> other;
    // Overwrites whatever was published before, so the last one to wake wins.
    void awake() override { instance = self<Manager>(); }
    void bump() { ++value; }
    static void reflect(Reflector<Manager>& r) {
        r.field("value", &Manager::value).field("other", &Manager::other);
    }
};

// A second kind, to show that one call clears them all.
class Shooter : public Behaviour {
    ENGINE_BEHAVIOUR(Shooter, Behaviour)
  public:
    static inline Published<Shooter> instance;
    void awake() override { instance = self<Shooter>(); }
    static void reflect(Reflector<Shooter>&) {}
};
} // namespace
ENGINE_REGISTER(Manager)
ENGINE_REGISTER(Shooter)

class HandleTest : public EngineFixture {
  protected:
    void TearDown() override {
        // The statics live as long as the process. Without this, the next test would start with an
        // instance from this one.
        PublishedInstances::resetAll();
        EngineFixture::TearDown();
    }
};

TEST_F(HandleTest, PublishedInstanceKeepsTheLastValueAfterItsObjectIsGone) {
    auto o = world().createObject("m");
    o->addComponent<Manager>();
    Manager::instance->value = 7;
    world().destroy(*o);
    // destroy() is followed by a frame before the object is expected to be gone; unloadScene() in
    // the tests below needs none.
    frames(1);
    EXPECT_FALSE(Manager::instance.alive());
    EXPECT_EQ(Manager::instance->value, 7);
    // call() checks that the target is alive first, so the value stays 7 and does not become 8.
    // Plain -> makes no such check.
    Manager::instance.call(&Manager::bump);
    EXPECT_EQ(Manager::instance->value, 7) << "calls through a dead handle do nothing";
}

TEST_F(HandleTest, LastCreatedWinsAndSceneUnloadKillsIt) {
    auto a = world().createObject("a");
    a->addComponent<Manager>()->value = 1;
    auto b = world().createObject("b");
    b->addComponent<Manager>()->value = 2;
    EXPECT_EQ(Manager::instance->value, 2);
    world().unloadScene();
    EXPECT_FALSE(Manager::instance.alive());
    EXPECT_EQ(Manager::instance->value, 2);
}

TEST_F(HandleTest, OneCallClearsEveryPublishedInstanceButNotTheCopiesTakenOfThem) {
    auto o = world().createObject("m");
    o->addComponent<Manager>()->value = 3;
    o->addComponent<Shooter>();
    // A separate handle, so it shows that clearing the static neither empties copies nor destroys
    // the object.
    const Handle<Manager> kept = Manager::instance;
    ASSERT_TRUE(Manager::instance.alive());
    ASSERT_TRUE(Shooter::instance.alive());
    PublishedInstances::resetAll();
    EXPECT_TRUE(Manager::instance.empty());
    EXPECT_TRUE(Shooter::instance.empty());
    ASSERT_TRUE(kept.alive());
    EXPECT_EQ(kept->value, 3);
}

TEST_F(HandleTest, RemovedObjectsThatReferToEachOtherAreFreed) {
    std::weak_ptr<Object> wa, wb;
    {
        auto a = world().createObject("a");
        auto b = world().createObject("b");
        // Each object now holds the other. Ownership alone would never let go of such a ring, so
        // unloading has to break it.
        a->addComponent<Manager>()->other = b;
        b->addComponent<Manager>()->other = a;
        wa = a.shared();
        wb = b.shared();
    }
    // The static still holds the Manager of b, and a component handle keeps its whole object in
    // memory, so b could not expire.
    Manager::instance.reset();
    world().unloadScene();
    EXPECT_TRUE(wa.expired());
    EXPECT_TRUE(wb.expired());
}

TEST_F(HandleTest, ComponentHandleKeepsItsObjectReadable) {
    Handle<Probe> p;
    {
        // The inner scope drops the handle to the object, leaving the component's as the only one.
        auto o = world().createObject("holder");
        p = o->addComponent<Probe>();
        p->label = "kept";
    }
    world().unloadScene();
    EXPECT_FALSE(p.alive());
    EXPECT_EQ(p->gameObject().name, "holder");
    EXPECT_FALSE(Handle<Probe>().alive());
}

// Code holding a handle to a destroyed object may still reach it through ->; nothing it does there may bring
// the object, or a behaviour added to it, back into the frame.
TEST_F(HandleTest, ADestroyedObjectStaysOutOfTheWorld) {
    auto keeper = world().createObject("keeper");
    auto gone = world().createObject("gone");
    world().destroy(*gone);
    frames(1);
    ASSERT_FALSE(gone.alive());
    // Drops the entries made so far, so that any found later come from the behaviour added after
    // the destruction.
    Probe::journal().clear();

    auto late = gone->addComponent<Probe>();
    late->label = "late";
    // Tried both ways round: the dead object under a live one would bring it back, and the live
    // one under the dead would take it out of the roots.
    gone->setParent(keeper.get());
    keeper->setParent(gone.get());
    frames(2);
    EXPECT_FALSE(late.alive());
    EXPECT_TRUE(Probe::journal().empty()) << "no hook runs on a behaviour added to a dead object";
    EXPECT_TRUE(keeper->children().empty());
    EXPECT_EQ(keeper->parent(), nullptr);
    ASSERT_EQ(world().roots().size(), 1u);
    EXPECT_EQ(world().roots()[0].get(), keeper.get());

    // These two handles were keeping the object in memory, so they must go before the frame for it
    // to be run without them.
    gone.reset();
    late.reset();
    frames(1); // the dead object is freed now; the frame must not reach its behaviour
}
