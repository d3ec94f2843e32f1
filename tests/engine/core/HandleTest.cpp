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
    static void reflect(Reflector<Published>& r) { r.field("value", &Published::value).field("other", &Published::other); }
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
