// The options of the patrol template that later members choose by value, each on a stand-in whose values a
// test sets.
#include "OptionPatroller.h"
#include "StandInFixture.h"

#include <gtest/gtest-spi.h>

#include <string>
#include <vector>

#include "engine/anim/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/physics/Collision2D.h"

using game::PatrolFacing;
using game::PatrolSpeedMode;
using game::PatrolVariant;

namespace {
struct Summoner {
    // Starts at 2, so the one death counted against it in DeathExtras leaves 1, a result distinct
    // from both the untouched value and zero.
    int spawnNumber = 2;
};
// Passed to countForBoss as a template argument, so it must have static storage; a local of the
// test would not compile. It stays empty until DeathExtras fills it.
engine::Handle<Summoner> summoner;
} // namespace

// Each test writes the options through v() before it creates a patroller, then sets the
// patroller's own fields and calls a single step directly. The options are reached through a
// static call and not through the object, so a loop that needs clean options assigns the whole
// PatrolValues again.
class PatrolOptionsTest : public StandInFixture<OptionPatroller> {
  protected:
    void SetUp() override {
        StandInFixture::SetUp();
        // The scene has to be loaded before the hero can be placed, and before stoppedState() can
        // look up the swordsman.
        load();
        // Assigning the whole struct puts every option not named here back to its default, so
        // nothing set by an earlier test survives. The first threshold is the watch distance, the
        // second the attack distance.
        v() = game::PatrolValues{.word = "OptionPatroller", .thresholds = {10, 1.5f}, .turnThreshold = 2.5f};
        // Forty units out is far beyond the watch distance of 10, so a test that never moves the
        // hero gets no chase or attack from a patroller near the origin.
        placeHero({-40, 0.76f});
    }
    static game::PatrolValues& v() { return OptionPatroller::current(); }

    // The swordsman's animator in its current state stands in for a stopped state.
    const char* stoppedState() {
        auto& melee = component<game::BanditMeleeController>("Swordsman/Body");
        // The name is copied into the fixture because the stop lists hold bare character pointers.
        // The pointer returned stays good until the next call changes state_ or the fixture goes.
        state_ = melee.anim->currentState();
        return state_.c_str();
    }
    std::string state_;
};

// Walking right with the hero behind it in the chase band: facing the walk first makes the chase's facing
// test turn back and write the turn threshold.
TEST_F(PatrolOptionsTest, PatrolFacingModes) {
    // The threshold left behind shows whether the patroller turned. It starts facing left, towards
    // the hero. If the patrol step first faces it right along its walk, the chase has to turn it
    // back and writes 2.5; if not, it already faces the hero and 1.5 stays.
    struct Case {
        PatrolFacing facing;
        float x;
        float wantAttackDistance;
    } cases[] = {{PatrolFacing::BeyondTurnPoints, 3.5f, 2.5f},
                 {PatrolFacing::BeyondTurnPoints, 0, 1.5f},
                 {PatrolFacing::EveryStep, 0, 2.5f},
                 {PatrolFacing::Never, 3.5f, 1.5f}};
    for (const Case& c : cases) {
        // The cast cuts 3.5 to 3, so the label is the mode times ten plus 3 or 0, which is
        // different for each case.
        SCOPED_TRACE(static_cast<int>(c.facing) * 10 + static_cast<int>(c.x));
        restart();
        load();
        v() = game::PatrolValues{.word = "OptionPatroller",
                                 .thresholds = {10, 1.5f},
                                 .turnThreshold = 2.5f,
                                 .patrolFacing = c.facing,
                                 .chaseEndsGate = false};
        make();
        // The arguments are the patroller's x and the hero's x. Three units apart is more than the
        // attack distance of 1.5 and less than the watch distance of 10.
        arrange(c.x, c.x - 3);
        p_->checkPlayerMovement = false;
        p_->movingRight = true;
        p_->m_FacingRight = false;
        p_->patrolStep();
        EXPECT_FLOAT_EQ(p_->enemy_Attack_Threshold, c.wantAttackDistance);
    }
}

TEST_F(PatrolOptionsTest, PatrolSpeedModesAndSeparateStopLists) {
    // Each case starts at speed 5. Constant overwrites it with 2, or with 0 in a stopped state;
    // Stored leaves the 5 even when stopped; ZeroWhileStopped leaves the 5 unless the state is in
    // the patrol list.
    struct Case {
        PatrolSpeedMode mode;
        bool patrolStops;
        float want;
    } cases[] = {{PatrolSpeedMode::Constant, false, 2},
                 {PatrolSpeedMode::Constant, true, 0},
                 {PatrolSpeedMode::Stored, true, 5},
                 {PatrolSpeedMode::ZeroWhileStopped, false, 5},
                 {PatrolSpeedMode::ZeroWhileStopped, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.patrolStops);
        restart();
        load();
        // Has to follow load(), since it reads the animator of the scene just loaded, and come
        // before the lists below that store the pointer.
        const char* state = stoppedState();
        // Replacing all the values also empties both stop lists, so a patrol list filled by the
        // case before cannot stop this one.
        v() = game::PatrolValues{.word = "OptionPatroller", .patrolSpeed = c.mode};
        if (c.patrolStops) v().stops.patrol = {state};
        v().stops.chase = {state};
        make();
        // Borrows the animator whose current state went into the stop lists, which makes the
        // patroller count as stopped without playing anything.
        p_->anim = component<game::BanditMeleeController>("Swordsman/Body").anim;
        p_->moveSpeed = 5;
        p_->movingRight = false; // walking left runs no AI step inside the patrol step
        p_->patrolStep();
        EXPECT_FLOAT_EQ(p_->moveSpeed, c.want);
        // The chase list applies to the chase whatever the patrol list holds.
        arrange(0, 5);
        // Called directly, so neither the distance nor the phase choice decides whether it runs.
        // The speed must drop to 0 even in the cases where the patrol list is empty.
        p_->chasePhase();
        EXPECT_FLOAT_EQ(p_->moveSpeed, 0);
    }
}

TEST_F(PatrolOptionsTest, OutsideSpeedBeyondATurnPointForEveryForm) {
    // Stored alone would keep whatever speed was there, so the 6 checked below can only come from
    // the outside speed.
    v().patrolSpeed = PatrolSpeedMode::Stored;
    v().speeds.outside = 6;
    make();
    // Only the patroller is moved; the hero stays at -40, out of its reach.
    p_->gameObject().setPosition({3.5f, 0.76f});
    p_->waitCount = 1;
    // Beyond the right turn point, walking left leads back in, hence the negative velocity of -6.
    p_->movingRight = false;
    p_->patrolStep();
    EXPECT_FLOAT_EQ(p_->moveSpeed, 6);
    EXPECT_FLOAT_EQ(body_->velocity().x, -6);
    EXPECT_FLOAT_EQ(p_->waitCount, 1); // only the pushing form drops its wait there
}

TEST_F(PatrolOptionsTest, PushScaledOrPerFrameAndThePushTest) {
    // A scaled push is multiplied by the 0.02 s step, so 60 gives 1.2. A per-frame push is used as
    // it stands, so 3 gives 3. When the push is not allowed the velocity is 0.
    struct Case {
        bool perFrame;
        bool allowed;
        float want;
    } cases[] = {{false, true, 60 * 0.02f}, {true, true, 3}, {true, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perFrame * 10 + c.allowed);
        v() = game::PatrolValues{.word = "OptionPatroller",
                                 .variant = PatrolVariant::Pushing,
                                 .thresholds = {10, 4, 3},
                                 .push = {c.perFrame ? 3.0f : 60.0f, c.perFrame}};
        make();
        p_->allowPush = c.allowed;
        arrange(0, 2);
        p_->enemyAI();
        // Holds for the refused push too: the push test withholds the velocity, but the patroller
        // still counts as chasing.
        EXPECT_TRUE(p_->checkPlayer);
        EXPECT_FLOAT_EQ(body_->velocity().x, c.want);
    }
}

TEST_F(PatrolOptionsTest, InnerResetTurnsWhenAsked) {
    for (bool turns : {false, true}) {
        SCOPED_TRACE(turns);
        v() = game::PatrolValues{.word = "OptionPatroller",
                                 .variant = PatrolVariant::Pushing,
                                 .thresholds = {5, 4, 3},
                                 .speeds = {.inner = 2},
                                 .resets = {.innerRefills = true, .innerTurns = turns}};
        make();
        arrange(0, 7); // between the chase ends, beyond the watch distance
        // Walk and facing disagree at the start, so a turn is visible: with innerTurns the
        // patroller ends facing left like its walk, without it the facing stays right.
        p_->movingRight = false;
        p_->m_FacingRight = true;
        p_->enemyAI();
        EXPECT_FLOAT_EQ(p_->moveSpeed, 2);
        EXPECT_FLOAT_EQ(p_->moveCount, 10);
        EXPECT_EQ(p_->m_FacingRight, !turns);
    }
}

TEST_F(PatrolOptionsTest, AttackPhaseWritesItsOwnTurnThresholdAndRunsItsAction) {
    v().thresholds = {10, 3};
    v().turnThreshold = 3;
    // Differs from the 3 of the chase, so the value left in enemy_Attack_Threshold tells which
    // phase wrote it last.
    v().attackTurnThreshold = 2;
    make();
    arrange(0, -2); // within reach, behind it
    p_->m_FacingRight = true;
    p_->enemyAI();
    EXPECT_EQ(p_->attackActions, 1);
    EXPECT_FALSE(p_->m_FacingRight);
    EXPECT_FLOAT_EQ(p_->enemy_Attack_Threshold, 2);
    // The attack left it facing left, so a hero on the right makes the chase turn it again and
    // replace the 2 with 3. Without that turn the 2 would stay.
    arrange(0, 5); // chasing, facing away from the hero again
    p_->enemyAI();
    EXPECT_FLOAT_EQ(p_->enemy_Attack_Threshold, 3);
}

TEST_F(PatrolOptionsTest, ContactDamageOnEntryOrEveryStep) {
    // The two numbers are the health lost in the enter callback and in the stay callback. With a
    // damage of 2, each form may cost health in one of them at most.
    struct Case {
        game::ContactDamage form;
        int wantOnEntry;
        int wantOnStay;
    } cases[] = {{game::ContactDamage::None, 0, 0},
                 {game::ContactDamage::OnEntry, 2, 0},
                 {game::ContactDamage::PerStep, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.form));
        restart();
        load();
        v() = game::PatrolValues{.word = "OptionPatroller", .contact = {c.form, 2}};
        make();
        auto heroCollider = hero().gameObject().getComponent<engine::Collider2D>();
        auto own = p_->gameObject().getComponent<engine::Collider2D>();
        // The handles are dereferenced on the next line, so a missing collider has to end the test
        // here.
        ASSERT_TRUE(heroCollider.alive() && own.alive());
        // The contact is built by hand so that each callback runs exactly once, whatever the
        // physics would have reported.
        engine::Collision2D touch(*heroCollider, hero().theRB.get(), *own, body_.get(), {0, 0});
        health().invincibleCounter = 0;
        const int full = health().currentHealth;
        p_->onCollisionEnter2D(touch);
        EXPECT_EQ(full - health().currentHealth, c.wantOnEntry);
        // A hit on entry can leave the hero invincible, which would hide damage from the stay
        // callback. Clearing the counter lets the two be measured apart.
        health().invincibleCounter = 0;
        // Read again because the entry may already have cost 2.
        const int before = health().currentHealth;
        p_->onCollisionStay2D(touch);
        EXPECT_EQ(before - health().currentHealth, c.wantOnStay);
    }
}

TEST_F(PatrolOptionsTest, DeathExtras) {
    // Emptied so that the first line found after the death is the one the death wrote.
    engine::Log::clear();
    v().death = {.sound = -1, .clearedSound = 32, .logs = true};
    make();
    // With no objectives left, the death plays the cleared sound as well.
    level().Enemies = 0;
    // Taken before the death because played() is a running count; the checks compare against it,
    // not against zero.
    const int cleared = played(32);
    const float mobs = level().Mobs;
    p_->Die();
    EXPECT_EQ(played(32), cleared + 1);
    EXPECT_FLOAT_EQ(level().Mobs, mobs - 1);
    ASSERT_FALSE(engine::Log::lines().empty());
    EXPECT_EQ(engine::Log::lines().front(), "Enemy Died");

    // With objectives left no second sound; a summoned enemy counts for its boss, not the level.
    summoner = engine::Handle<Summoner>(std::make_shared<Summoner>());
    // The whole struct is replaced, so logging falls back to its default and the new count
    // function takes the place of the level's.
    v().death = {.clearedSound = 32, .count = game::countForBoss<summoner>};
    make();
    level().Enemies = 1;
    p_->Die();
    EXPECT_EQ(played(32), cleared + 1);
    EXPECT_EQ(summoner->spawnNumber, 1);
    // Still one below the start: that drop came from the first death, and the summoned enemy's
    // death added none.
    EXPECT_FLOAT_EQ(level().Mobs, mobs - 1);
}

TEST_F(PatrolOptionsTest, WithoutKnockBackAHitOnlyFlashes) {
    v().knockBack = {-1, 0};
    v().hitFlash.form = game::HitFlashForm::OnKnockBack;
    make();
    // A known velocity, so a knock-back that overwrote or stopped the body would show in the
    // checks below.
    body_->setVelocity({1, 0});
    p_->TakeDamage(1);
    EXPECT_FLOAT_EQ(p_->knockBackCounter, 0);
    EXPECT_FLOAT_EQ(body_->velocity().x, 1);
    EXPECT_FLOAT_EQ(body_->velocity().y, 0);
}

TEST_F(PatrolOptionsTest, AnimatorFromTheSceneWhenNotFetched) {
    auto swordsmanAnim = component<game::BanditMeleeController>("Swordsman/Body").anim;
    for (bool fetch : {true, false}) {
        SCOPED_TRACE(fetch);
        v().fetchAnimator = fetch;
        auto o = world().createObject("Stand-in");
        auto p = o->addComponent<OptionPatroller>();
        p->anim = swordsmanAnim; // as the scene would set it
        // The fetch happens on the first frame. When asked for, it finds no animator and
        // overwrites the handle set above with a dead one; otherwise the handle is kept.
        frames(1);
        EXPECT_EQ(p->anim.alive(), !fetch); // the stand-in has no animator of its own
    }
}

// A misspelt name in a member's values is reported on its first frame, not when play first sends it; the
// test programs' name-fault handler makes the report a failure of the test that meets it.
TEST_F(PatrolOptionsTest, MisspeltAnimatorNamesInTheValuesFailOnTheFirstFrame) {
    const char* trigger = "DE Brannok Begin";
    // Only the fourth trigger is misspelt, so the triggers should give exactly one report.
    v().triggers = {trigger, trigger, trigger, "DE Brannok Begni", "", trigger, trigger};
    // This state exists in the controller and must not be reported, while the chase list below
    // lacks the last letter of its name. A null pointer ends each list.
    v().stops.patrol = {"Hit Flash Clear", nullptr};
    v().stops.chase = {"Hit Flash Of", nullptr};
    v().hitFlash.form = game::HitFlashForm::None;
    auto o = world().createObject("Stand-in");
    o->addComponent<engine::SpriteRenderer>();
    o->addComponent<engine::Animator>()->setController("BanditHitFlash");
    // Added last, so the animator and its controller are in place when the first frame checks the
    // names.
    o->addComponent<OptionPatroller>();

    testing::TestPartResultArray reported;
    {
        // Failures raised while this object lives go into the array and do not fail the test. The
        // enclosing block ends it right after the frame, so the checks that follow report normally
        // again.
        testing::ScopedFakeTestPartResultReporter intercept(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &reported);
        frames(1);
    }
    std::vector<std::string> messages;
    for (int i = 0; i < reported.size(); ++i)
        messages.push_back(reported.GetTestPartResult(i).message());
    // Must be an assertion that stops the test, since the next two lines index both messages.
    // Triggers are reported before states.
    ASSERT_EQ(messages.size(), 2u) << testing::PrintToString(messages);
    EXPECT_NE(messages[0].find("\"Stand-in\" has no parameter \"DE Brannok Begni\""), std::string::npos);
    EXPECT_NE(messages[1].find("\"Stand-in\" has no state \"Hit Flash Of\""), std::string::npos);
}
