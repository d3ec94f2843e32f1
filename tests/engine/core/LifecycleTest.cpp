/*
 * Pins down when behaviours are created, started, updated, disabled and destroyed, by comparing
 * the lines that Probe's hooks write to a journal with an expected list. The tests change objects
 * through the world, step whole frames with the fixture and then look at the journal and at
 * handles. Destruction by request waits for the end of a frame, while unloading the scene removes
 * objects within the call. A handle reports the removal through alive(), and the tests go on
 * reading the component through it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/Probe.h"
#include "engine/core/World.h"
#include "support/EngineFixture.h"

using namespace engine;
using Journal = std::vector<std::string>;

class LifecycleTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal is a static shared by the whole program, so lines from an earlier test would
        // still be in it.
        Probe::journal().clear();
    }
    // The active state is set before the component is added. On an active object awake and enable
    // therefore run inside addComponent, before the label is assigned, and are logged as
    // "probe:awake" and "probe:enable"; on an inactive one they come later and carry the label.
    Handle<Probe> probe(const std::string& label, Object* parent = nullptr, bool active = true) {
        auto o = world().createObject(label, parent);
        o->setActive(active);
        auto p = o->addComponent<Probe>();
        p->label = label;
        return p;
    }
};

TEST_F(LifecycleTest, BatchCreatesEverythingBeforeAnyFirstFrame) {
    {
        // The hooks are held back while this scope is open, so the labels are set by the time they
        // write. Afterwards awake and enable go object by object, but both starts come before the
        // first update.
        World::Batch batch(world());
        for (const char* n : {"a", "b"}) {
            auto o = world().createUnderConstruction(n, nullptr);
            auto p = o->addComponent<Probe>();
            p->label = n;
            batch.add(*o);
        }
        EXPECT_TRUE(Probe::journal().empty()) << "creation waits for the batch";
    }
    frames(1);
    EXPECT_EQ(Probe::journal(), (Journal{"a:awake", "a:enable", "b:awake", "b:enable", "a:start", "b:start",
                                         "a:update", "b:update"}));
}

TEST_F(LifecycleTest, AddingToAnActiveObjectCreatesAtOnce) {
    auto o = world().createObject("a");
    o->addComponent<Probe>();
    EXPECT_EQ(Probe::journal(), (Journal{"probe:awake", "probe:enable"}));
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedInsideItsFirstActivation) {
    auto p = probe("a", nullptr, false);
    frames(2);
    EXPECT_TRUE(Probe::journal().empty());
    p->gameObject().setActive(true);
    EXPECT_EQ(Probe::journal(), (Journal{"a:awake", "a:enable"}));
    frames(1);
    // One frame adds both lines: start at index 2, after awake and enable, and update last.
    EXPECT_EQ(Probe::journal().back(), "a:update");
    EXPECT_EQ(Probe::journal()[2], "a:start");
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndSkipsTheirUpdates) {
    auto parent = probe("p");
    auto child = probe("c", &parent->gameObject());
    frames(1);
    Probe::journal().clear();
    parent->gameObject().setActive(false);
    // The hooks run inside setActive, without a frame, and the parent's comes before the child's.
    EXPECT_EQ(Probe::journal(), (Journal{"p:disable", "c:disable"}));
    frames(3);
    EXPECT_EQ(child->updates, 1);
    EXPECT_FALSE(child->gameObject().activeInHierarchy());
}

TEST_F(LifecycleTest, UpdatesRunByExecutionOrderThenCreationOrder) {
    auto a = probe("a");
    auto o = world().createObject("early");
    auto e = o->addComponent<EarlyProbe>();
    e->label = "early";
    auto b = probe("b");
    frames(1);
    Journal updates;
    for (const auto& line : Probe::journal())
        if (line.ends_with(":update")) updates.push_back(line);
    // "early" is created second, but its order of -10 puts it first; a and b share the default
    // order and keep the order they were created in.
    EXPECT_EQ(updates, (Journal{"early:update", "a:update", "b:update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    auto a = probe("a");
    frames(1);
    world().destroy(a->gameObject());
    EXPECT_TRUE(a.alive()) << "still there until the frame ends";
    world().destroy(a->gameObject()); // idempotent
    frames(1);
    EXPECT_FALSE(a.alive());
    // Two requests were made, yet the hook ran once.
    EXPECT_EQ(std::count(Probe::journal().begin(), Probe::journal().end(), "a:destroy"), 1);
    EXPECT_EQ(a->updates, 2) << "updated in the frame of the request, not after";
    frames(1);
    EXPECT_EQ(a->updates, 2);
    EXPECT_EQ(a->label, "a") << "the memory stays readable through the handle";
}

TEST_F(LifecycleTest, DelayedDestroyKeepsTheFirstRequest) {
    auto a = probe("a");
    auto b = probe("b");
    // The first request fixes the time. At 60 frames a second 0.5 s is 30 frames, so a is alive
    // after 1 + 28 = 29 and gone after one more, while b leaves at the end of the first.
    world().destroy(a->gameObject(), 0.5f);
    world().destroy(a->gameObject()); // later request does not hurry it
    world().destroy(b->gameObject());
    world().destroy(b->gameObject(), 5.0f); // nor does a later one delay it
    frames(1);
    EXPECT_FALSE(b.alive());
    frames(28); // 29/60 s
    EXPECT_TRUE(a.alive());
    frames(1); // 0.5 s
    EXPECT_FALSE(a.alive());
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    auto a = probe("a");
    world().destroy(a->gameObject(), 1.0f);
    Time::setTimeScale(0);
    // Two real seconds pass here and count for nothing; the 60 frames after the scale is restored
    // make up the whole delay of 1 s.
    frames(120);
    EXPECT_TRUE(a.alive());
    Time::setTimeScale(1);
    frames(60);
    EXPECT_FALSE(a.alive());
}

TEST_F(LifecycleTest, DestroyingAParentRemovesChildrenAndFindsForgetThem) {
    auto p = probe("p");
    auto c = probe("c", &p->gameObject());
    c->gameObject().tag = "Marker";
    EXPECT_EQ(world().findWithTag("Marker"), &c->gameObject());
    EXPECT_EQ(world().find("p/c"), &c->gameObject());
    // Just the parent is named in the request; the child goes with it and drops out of the lookups
    // by tag and by name.
    world().destroy(p->gameObject());
    frames(1);
    EXPECT_FALSE(c.alive());
    EXPECT_EQ(world().findWithTag("Marker"), nullptr);
    EXPECT_EQ(world().find("c"), nullptr);
}

TEST_F(LifecycleTest, DestroyingATreeWithUpdatingChildrenIsSafe) {
    // A weak pointer watches the object without keeping it. The inner scope drops the handles
    // before the last frames run, because a handle keeps its target's memory readable and could
    // hold back the freeing this test waits for.
    std::weak_ptr<Object> child;
    {
        auto p = probe("p");
        auto c = probe("c", &p->gameObject());
        child = c->gameObject().shared_from_this();
        frames(1);
        world().destroy(p->gameObject());
    }
    frames(2); // the lists must forget the child's behaviour before it is freed
    EXPECT_TRUE(child.expired());
}

TEST_F(LifecycleTest, ObjectsMarkedToSurviveOutliveASceneUnload) {
    auto keep = probe("keep");
    auto gone = probe("gone");
    world().dontDestroyOnLoad(keep->gameObject());
    // No frame follows: the removal is complete when the call returns.
    world().unloadScene();
    EXPECT_TRUE(keep.alive());
    EXPECT_FALSE(gone.alive());
    EXPECT_EQ(gone->label, "gone");
}

TEST_F(LifecycleTest, ComponentDestroyRemovesOnlyThatComponent) {
    auto a = probe("a");
    auto second = a->gameObject().addComponent<Probe>();
    second->label = "second";
    // Passing the component instead of its object leaves the object and its other Probe in place.
    // The removal still waits for the frame's end.
    world().destroy(*second);
    frames(1);
    EXPECT_FALSE(second.alive());
    EXPECT_TRUE(a.alive());
    EXPECT_EQ(a->gameObject().getComponents<Probe>().size(), 1u);
}

TEST_F(LifecycleTest, DisabledBehaviourIsCreatedButNotStartedUntilEnabled) {
    auto o = world().createObject("a");
    o->setActive(false);
    auto p = o->addComponent<Probe>();
    p->label = "a";
    // Awake depends on the object being active, not on the behaviour being enabled, so activation
    // logs awake alone. Enable, start and update wait for setEnabled(true).
    p->setEnabled(false);
    o->setActive(true);
    frames(1);
    EXPECT_EQ(Probe::journal(), (Journal{"a:awake"}));
    p->setEnabled(true);
    frames(1);
    EXPECT_EQ(Probe::journal(), (Journal{"a:awake", "a:enable", "a:start", "a:update"}));
}

namespace {
// From its own removal, looks for the roots unloaded before it.
class UnloadWitness : public Behaviour {
    ENGINE_BEHAVIOUR(UnloadWitness, Behaviour)
  public:
    std::vector<std::string> seen;
    // Runs in the middle of the unload, so the lookups show a half-emptied world. It stores two
    // searches for removed roots, the number of Probes and the number of objects, to be read
    // through the handle once the unload is over.
    void onDestroy() override {
        const World& w = gameObject().world();
        seen.push_back(w.find("first") ? "found" : "-");
        seen.push_back(w.findPath("second") ? "found" : "-");
        seen.push_back(std::to_string(w.findObjectsOfType<Probe>(true).size()));
        int n = 0;
        w.forEachObject([&](Object&) { ++n; });
        seen.push_back(std::to_string(n));
    }
};
} // namespace
ENGINE_REGISTER(UnloadWitness)

TEST_F(LifecycleTest, AnUnloadRemovesRootsInOrderAndLaterOnesNoLongerFindTheEarlier) {
    probe("first");
    probe("second");
    auto keep = probe("keep");
    world().dontDestroyOnLoad(keep->gameObject());
    // Created last on purpose of the order: roots are removed as they were created, so "first" and
    // "second" are gone by the time the witness looks for them.
    auto witness = world().createObject("witness")->addComponent<UnloadWitness>();
    // Drops the creation lines, leaving the unload's own. The kept probe writes none, and the
    // witness is not a Probe.
    Probe::journal().clear();
    world().unloadScene();
    EXPECT_EQ(Probe::journal(),
              (Journal{"first:disable", "first:destroy", "second:disable", "second:destroy"}));
    // Only the kept probe is left, and the witness itself, which is leaving.
    EXPECT_EQ(witness->seen, (std::vector<std::string>{"-", "-", "1", "2"}));
    ASSERT_EQ(world().roots().size(), 1u);
    EXPECT_EQ(world().roots()[0].get(), &keep->gameObject());
}
