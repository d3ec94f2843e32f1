#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {
// Presses the attack trigger in update and notes the state it sees in the late step.
class AttackPresser : public Behaviour {
    ENGINE_BEHAVIOUR(AttackPresser, Behaviour)
  public:
    Handle<Animator> anim;
    bool press = false;
    std::string seenLate;
    void update() override {
        if (press) anim->setTrigger("attack");
        press = false;
    }
    void lateUpdate() override { seenLate = anim->currentState(); }
    // The animator is on this object: holding it past removal would keep the object alive through itself.
    void releaseReferences() override {
        anim.reset();
        Behaviour::releaseReferences();
    }
};
} // namespace
ENGINE_REGISTER(AttackPresser)

using AnimatorTest = AnimFixture;

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionTakesIt) {
    auto a = make("hero");
    a->setBool("ready", false);
    a->setTrigger("attack");
    step(5);
    EXPECT_TRUE(a->isInState("Idle"));
    EXPECT_TRUE(a->getBool("attack"));
    a->setBool("ready", true);
    step();
    EXPECT_TRUE(a->isInState("Attack"));
    EXPECT_FALSE(a->getBool("attack"));

    // Both set: the higher priority wins and takes only its own trigger; the other waits for its turn.
    a = make("hero", "Second");
    a->setTrigger("attack");
    a->setTrigger("knockBack");
    step();
    EXPECT_EQ(a->currentState(), "Knockback");
    EXPECT_FALSE(a->getBool("knockBack"));
    EXPECT_TRUE(a->getBool("attack"));
    step(32); // the knock-back clip ends
    EXPECT_EQ(a->currentState(), "Idle");
    step();
    EXPECT_EQ(a->currentState(), "Attack");
}

TEST_F(AnimatorTest, TriggerSetInUpdateChangesTheStateInTheSameFrame) {
    auto a = make("hero");
    auto presser = a->gameObject().addComponent<AttackPresser>();
    presser->anim = a;
    step();
    EXPECT_EQ(presser->seenLate, "Idle");
    presser->press = true;
    step();
    EXPECT_EQ(presser->seenLate, "Attack");
    EXPECT_EQ(counter->count("swing"), 1); // its time-0 event fired on entering
}

TEST_F(AnimatorTest, AnyStateTransitionIntoTheCurrentStateDoesNotRestartIt) {
    auto a = make("hero");
    a->setTrigger("knockBack");
    step();
    ASSERT_TRUE(a->isInState("Knockback"));
    step(8);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    a->setTrigger("knockBack");
    step();
    EXPECT_TRUE(a->isInState("Knockback"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f + 1 / 32.0f);
    EXPECT_EQ(counter->count("note(hurt)"), 1);
    EXPECT_TRUE(a->getBool("knockBack")) << "a transition not taken leaves its trigger set";

    // Unless the data allows it.
    a->resetTrigger("knockBack");
    a->setTrigger("flash");
    step(9);
    ASSERT_TRUE(a->isInState("Flash"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    a->setTrigger("flash");
    step();
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);
    EXPECT_EQ(counter->count("note(flash)"), 2);
    EXPECT_FALSE(a->getBool("flash"));
}

TEST_F(AnimatorTest, AStateIntoItselfUsesItsTriggerButRestartsOnlyWhenAllowed) {
    // A walk whose trigger is set every frame keeps walking through its clip.
    auto a = make("walker");
    for (int i = 0; i < 8; ++i) {
        a->setTrigger("walk");
        step();
    }
    EXPECT_TRUE(a->isInState("Walk"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    EXPECT_FALSE(a->getBool("walk"));
    EXPECT_EQ(counter->count("note(step)"), 1);

    // A hurt that allows it starts over on a second blow.
    a->setTrigger("hurt");
    step(9);
    ASSERT_TRUE(a->isInState("Hurt"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.25f);
    a->setTrigger("hurt");
    step();
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.0f);
    EXPECT_EQ(counter->count("note(hurt)"), 2);
}

TEST_F(AnimatorTest, ExitTimeTransitionsWaitForTheClip) {
    // A plain "when the clip ends": the 0.5 s attack runs 32 frames.
    auto a = make("hero");
    a->setTrigger("attack");
    step();
    ASSERT_TRUE(a->isInState("Attack"));
    step(31);
    EXPECT_TRUE(a->isInState("Attack"));
    step();
    EXPECT_TRUE(a->isInState("Idle"));
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"swing", "hit(2)"}));

    // On a looping clip, an exit time of 0.5 with a condition: set early, it waits for the half.
    auto early = make("ticker", "Early");
    step(16);
    early->setBool("stop", true);
    step(15);
    EXPECT_TRUE(early->isInState("Tick"));
    step();
    EXPECT_TRUE(early->isInState("Stopped"));

    // Set in the second half of a pass, it goes at once.
    auto late = make("ticker", "Late");
    step(48);
    late->setBool("stop", true);
    step();
    EXPECT_TRUE(late->isInState("Stopped"));
}

TEST_F(AnimatorTest, AtMostOneTransitionPerStep) {
    auto a = make("chain");
    a->setTrigger("go");
    step();
    EXPECT_EQ(a->currentState(), "B"); // B -> C has an exit time of 0, taken on the next step
    step();
    EXPECT_EQ(a->currentState(), "C");
}

TEST_F(AnimatorTest, EventsFireOncePerPassInScaledTime) {
    Time::setTimeScale(0.25f); // 1/256 s of clip per frame
    auto a = make("ticker");
    step();
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"begin"}));
    step(126);
    EXPECT_EQ(counter->count("tick"), 0);
    step(); // 128 frames: 2 real seconds, 0.5 s of clip
    EXPECT_EQ(counter->count("tick"), 1);
    step(127);
    EXPECT_EQ(counter->count("begin"), 1);
    step(); // the second pass starts
    EXPECT_EQ(counter->count("begin"), 2);
    step(128);
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"begin", "tick", "begin", "tick"}));

    Time::setTimeScale(0);
    const float held = a->normalizedTime();
    step(200);
    EXPECT_EQ(counter->calls.size(), 4u);
    EXPECT_FLOAT_EQ(a->normalizedTime(), held);
}

TEST_F(AnimatorTest, SpeedScalesTheClip) {
    auto a = make("ticker");
    a->speed = 2;
    step(16);
    EXPECT_EQ(counter->count("tick"), 1);
    EXPECT_FLOAT_EQ(a->normalizedTime(), 0.5f);
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsStateAndResumes) {
    auto a = make("ticker");
    step(20);
    a->setEnabled(false);
    a->setBool("stop", true);
    step(100);
    EXPECT_TRUE(a->isInState("Tick"));
    EXPECT_FLOAT_EQ(a->normalizedTime(), 20 / 64.0f);
    EXPECT_EQ(counter->calls, (std::vector<std::string>{"begin"}));

    a->setEnabled(true);
    step(11);
    EXPECT_EQ(counter->count("tick"), 0);
    step(); // 32 frames of clip: the event and the transition that waited for it
    EXPECT_EQ(counter->count("tick"), 1);
    EXPECT_TRUE(a->isInState("Stopped"));

    // An inactive object holds it too.
    auto b = make("ticker", "Other");
    step(10);
    b->gameObject().setActive(false);
    step(50);
    EXPECT_FLOAT_EQ(b->normalizedTime(), 10 / 64.0f);
    b->gameObject().setActive(true);
    step(22);
    EXPECT_EQ(counter->count("tick"), 1);
}

std::vector<std::string> nameFaults;

TEST_F(AnimatorTest, UnknownNamesWarnOncePerNameAndReachTheNameFaultHandler) {
    nameFaults.clear();
    const auto previous =
        Animator::setNameFaultHandler([](const std::string& m) { nameFaults.push_back(m); });
    auto a = make("hero");
    a->setTrigger("atack");
    a->setTrigger("atack");
    a->setFloat("ready", 1); // a bool
    EXPECT_EQ(a->getInt("nothing"), 0);
    EXPECT_FALSE(a->isInState("Idel"));
    EXPECT_FALSE(a->isInState("Idel"));
    a->expectTrigger("knockBack");
    a->expectState("Knockback");
    a->expectTrigger("knockback");
    a->expectState("KnockBack");
    EXPECT_TRUE(a->isInState("Idle"));
    Animator::setNameFaultHandler(previous);

    const std::string in = " in " BRANNOK_TEST_FIXTURES "/controllers/hero.json";
    const std::vector<std::string> expected = {
        "Animator on \"Hero\" has no parameter \"atack\"" + in,
        "Animator on \"Hero\" parameter \"ready\" is a bool, not a float",
        "Animator on \"Hero\" has no parameter \"nothing\"" + in,
        "Animator on \"Hero\" has no state \"Idel\"" + in,
        "Animator on \"Hero\" has no parameter \"knockback\"" + in,
        "Animator on \"Hero\" has no state \"KnockBack\"" + in};
    EXPECT_EQ(nameFaults, expected);
    std::vector<std::string> warnings;
    for (const auto& l : Log::lines())
        if (l.rfind("warning: ", 0) == 0) warnings.push_back(l.substr(9));
    EXPECT_EQ(warnings, expected);
    EXPECT_TRUE(a->getBool("ready"));
    EXPECT_FALSE(engine_->failed());
}

// The lists drop animators and sprites removed by either kind of destroy, and keep the ones left in creation
// order; the removed ones' objects are then freed.
TEST_F(AnimatorTest, RemovedAnimatorsLeaveTheListAtTheNextStep) {
    auto first = make("hero", "First");
    auto second = make("hero", "Second");
    auto third = make("hero", "Third");
    auto sprite = third->gameObject().addComponent<SpriteRenderer>();
    step();
    std::weak_ptr<Object> gone = second->gameObject().shared_from_this();
    world().destroy(second->gameObject());
    world().destroy(*first);
    second = {};
    step(2);
    ASSERT_EQ(AnimSystem::find()->animators().size(), 1u);
    EXPECT_EQ(AnimSystem::find()->animators()[0].get(), third.get());
    EXPECT_EQ(AnimSystem::find()->sprites().size(), 1u);
    counter = {};
    EXPECT_TRUE(gone.expired()) << "no list holds the destroyed object";
    world().destroy(third->gameObject());
    step(2);
    EXPECT_TRUE(AnimSystem::find()->animators().empty());
    EXPECT_TRUE(AnimSystem::find()->sprites().empty());
}
