/*
 * Runs particle systems for a set number of frames and checks how many particles live, where they
 * are and how they are drawn. Most tests start from burst(), whose single emission makes counts
 * exact, and then change the settings they are about before the first frame. A frame is 1/60 s,
 * and particles emitted in a frame begin to age and move in the next one.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

class ParticleSystemTest : public RenderFixture {
  protected:
    // A burst of `count` that does not repeat: nothing else is emitted.
    Handle<ParticleSystem> burst(int count, Vec2 at = {0, 0}) {
        auto o = world().createObject("Burst");
        o->setPosition(at);
        auto ps = o->addComponent<ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.1f;
        ps->rateOverTime = 0;
        ps->burstCount = count;
        ps->lifetime = 0.5f;
        // With no speed the particles stay where they were emitted, unless a test gives them
        // motion.
        ps->startSpeed = 0;
        return ps;
    }
};

TEST_F(ParticleSystemTest, BurstEmitsItsCountOnceAndTheParticlesDieAtTheEndOfTheirLifetime) {
    auto ps = burst(12);
    frames(1);
    EXPECT_EQ(ps->particleCount(), 12);
    EXPECT_TRUE(ps->isPlaying());
    frames(28); // 0.467 s old: still alive
    EXPECT_EQ(ps->particleCount(), 12);
    frames(3); // 0.517 s old
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, RateEmitsPerSecondOfScaledTimeAndStopLetsParticlesFinish) {
    auto o = world().createObject("Stream");
    auto ps = o->addComponent<ParticleSystem>();
    ps->rateOverTime = 30;
    // Longer than the whole test, so no particle dies and the count changes only through emission
    // or clear().
    ps->lifetime = 10;
    frames(60);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    Time::setTimeScale(0);
    frames(30);
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    // Time runs again before the stop, so the unchanged count below is due to stop() and not to
    // frozen time.
    Time::setTimeScale(1);
    ps->stop();
    EXPECT_FALSE(ps->isPlaying());
    const int before = ps->particleCount();
    frames(30);
    EXPECT_EQ(ps->particleCount(), before);
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, VelocityOverLifetimeMovesParticlesAlongTheWorldAxesEvenWhenMirrored) {
    struct Case {
        SimulationSpace space;
        float scaleX, volX;
    };
    // A local system under a mirrored object is the hard case: its offsets are mirrored on the way
    // to the world, yet a velocity of 1 must still move the particle 15/60 = 0.25 to the right.
    for (const Case c : {Case{SimulationSpace::World, 1, -1}, Case{SimulationSpace::World, -1, 1},
                         Case{SimulationSpace::Local, 1, -1}, Case{SimulationSpace::Local, -1, 1}}) {
        auto ps = burst(1, {3, 2});
        ps->simulationSpace = c.space;
        ps->gameObject().setLocalScale({c.scaleX, 1});
        ps->setVelocityOverLifetimeX(c.volX);
        frames(1); // emitted at the object
        const Vec2 start = ps->worldPosition(ps->particles().at(0));
        frames(15);
        const Vec2 moved = ps->worldPosition(ps->particles().at(0)) - start;
        EXPECT_NEAR(moved.x, c.volX * 15 / 60.0f, 1e-4) << c.scaleX;
        EXPECT_NEAR(moved.y, 0, 1e-4);
        // Destruction takes effect during the following frame, so the next case starts without
        // this system.
        world().destroy(ps->gameObject());
        frames(1);
    }
}

TEST_F(ParticleSystemTest, StartVelocityTurnsWithTheObjectAndGravityPullsDown) {
    auto ps = burst(1);
    ps->simulationSpace = SimulationSpace::World;
    ps->spread = 0;
    ps->startSpeed = 6;
    ps->direction = 0; // along the object's x axis
    ps->gravity = 1;
    // Mirroring turns the object's x axis to the left, so a speed of 6 along it becomes -6.
    ps->gameObject().setLocalScale({-1, 1});
    frames(1);
    frames(10);
    const auto& p = ps->particles().at(0);
    EXPECT_NEAR(p.velocity.x, -6, 1e-4);
    // Ten frames of gravity after the emitting one: -9.81 * 10 / 60 = -1.635.
    EXPECT_NEAR(p.velocity.y, -9.81f * 10 / 60.0f, 1e-3);
}

TEST_F(ParticleSystemTest, EffectsAreTheSameEveryRunAndLeaveTheGameRandomNumbersAlone) {
    auto run = [this] {
        TearDown();
        SetUp();
        Random::seed(42);
        auto ps = burst(5);
        ps->startSpeed = 3;
        ps->spread = 360;
        ps->radius = 0.5f;
        frames(3);
        std::vector<Vec2> out;
        for (const auto& p : ps->particles())
            out.push_back(p.position);
        // The next game random number joins the five positions, which makes six entries.
        out.push_back({Random::range(0.0f, 1.0f), 0});
        return out;
    };
    const auto a = run(), b = run();
    ASSERT_EQ(a.size(), 6u);
    EXPECT_EQ(a, b);
    Random::seed(42);
    // The first number after the same seed matches, so the particles drew none from the game's
    // sequence.
    EXPECT_EQ(a.back().x, Random::range(0.0f, 1.0f));
    // Shows that the particles really scatter; identical ones would make the comparison of runs
    // say little.
    EXPECT_NE(a[0], a[1]);
}

TEST_F(ParticleSystemTest, PlayRestartsOnlyAFinishedRunAndDeactivationClears) {
    auto ps = burst(4);
    frames(1);
    ps->play(); // still emitting its run: ignored
    frames(1);
    EXPECT_EQ(ps->particleCount(), 4);
    frames(6); // the 0.1 s run is over
    ps->play();
    frames(1);
    // The first four live for 0.5 s and are still there, so the new burst adds to them.
    EXPECT_EQ(ps->particleCount(), 8);
    ps->gameObject().setActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    ps->gameObject().setActive(true); // plays on awake again
    frames(1);
    EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnWhereTheyAre) {
    auto ps = burst(1, {1, 0});
    ps->startSize = 0.5f;
    frames(1);
    RecordingPainter p;
    render_->drawFrame(p);
    ASSERT_EQ(p.kinds("circle").size(), 1u);
    // The particle is the last thing drawn, after the background.
    const auto& c = p.calls.back();
    const float ppu = 720 / 10.8f; // no camera: the default half height of 5.4 units
    // One unit right of the centre is 66.67 pixels, so the circle is centred near x = 706.67 and
    // is 33.33 wide.
    EXPECT_NEAR(c.rect.x + c.rect.w / 2, 640 + ppu, 0.01);
    EXPECT_NEAR(c.rect.y + c.rect.h / 2, 360, 0.01);
    EXPECT_NEAR(c.rect.w, 0.5f * ppu, 0.01);
}

} // namespace
