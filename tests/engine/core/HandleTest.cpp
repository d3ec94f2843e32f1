#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
// Published the way game managers publish themselves.
class Published : public Behaviour {
    ENGINE_BEHAVIOUR(Published, Behaviour)
  public:
    static inline Handle<Published> instance;
    int value = 0;
    Handle<Object> other;
    void awake() override { instance = self<Published>(); }
    void bump() { ++value; }
    static void reflect(Reflector<Published>& r) {
        r.field("value", &Published::value).field("other", &Published::other);
    }
};
} // namespace
ENGINE_REGISTER(Published)

class HandleTest : public EngineFixture {
  protected:
    void TearDown() override {
        Published::instance.reset();
        EngineFixture::TearDown();
    }
};

TEST_F(HandleTest, PublishedInstanceKeepsTheLastValueAfterItsObjectIsGone) {
    auto o = world().createObject("m");
    o->addComponent<Published>();
    Published::instance->value = 7;
    world().destroy(*o);
    frames(1);
    EXPECT_FALSE(Published::instance.alive());
    EXPECT_EQ(Published::instance->value, 7);
    Published::instance.call(&Published::bump);
    EXPECT_EQ(Published::instance->value, 7) << "calls through a dead handle do nothing";
}

TEST_F(HandleTest, LastCreatedWinsAndSceneUnloadKillsIt) {
    auto a = world().createObject("a");
    a->addComponent<Published>()->value = 1;
    auto b = world().createObject("b");
    b->addComponent<Published>()->value = 2;
    EXPECT_EQ(Published::instance->value, 2);
    world().unloadScene();
    EXPECT_FALSE(Published::instance.alive());
    EXPECT_EQ(Published::instance->value, 2);
}

TEST_F(HandleTest, RemovedObjectsThatReferToEachOtherAreFreed) {
    std::weak_ptr<Object> wa, wb;
    {
        auto a = world().createObject("a");
        auto b = world().createObject("b");
        a->addComponent<Published>()->other = b;
        b->addComponent<Published>()->other = a;
        wa = a.shared();
        wb = b.shared();
    }
    Published::instance.reset();
    world().unloadScene();
    EXPECT_TRUE(wa.expired());
    EXPECT_TRUE(wb.expired());
}

TEST_F(HandleTest, ComponentHandleKeepsItsObjectReadable) {
    Handle<Probe> p;
    {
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
    Probe::journal().clear();

    auto late = gone->addComponent<Probe>();
    late->label = "late";
    gone->setParent(keeper.get());
    keeper->setParent(gone.get());
    frames(2);
    EXPECT_FALSE(late.alive());
    EXPECT_TRUE(Probe::journal().empty()) << "no hook runs on a behaviour added to a dead object";
    EXPECT_TRUE(keeper->children().empty());
    EXPECT_EQ(keeper->parent(), nullptr);
    ASSERT_EQ(world().roots().size(), 1u);
    EXPECT_EQ(world().roots()[0].get(), keeper.get());

    gone.reset();
    late.reset();
    frames(1); // the dead object is freed now; the frame must not reach its behaviour
}
