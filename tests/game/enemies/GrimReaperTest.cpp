// The Grim Reaper: one whole cycle in order with the skeletons it raises, its death bundle, and the bounded
// reads of its dive points and raised skeletons.
#include "UndeadFixture.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "game/enemies/undead/DivePointController.h"
#include "game/enemies/undead/GrimReaperController.h"
#include "game/enemies/undead/SkeletonSpawnController.h"

using State = game::grimReaperStates;

class GrimReaperTest : public UndeadFixture {
  protected:
    void SetUp() override {
        UndeadFixture::SetUp();
        load("grim_reaper");
    }
    game::GrimReaperController& boss() { return *game::GrimReaperController::instanceGrimReaper; }
    engine::Vec2 bossAt() { return boss().grimReaper->position(); }
    // The hero walks into the activation zone, then waits far from the field. Outside "Chapter 6-3" the
    // zone leaves the dive points alone, so they are switched on here.
    void wake() {
        placeHero({2, 0.71f});
        frames(2);
        ASSERT_TRUE(game::GrimReaperController::instanceGrimReaper.alive());
        object("Arena/Dive Point Up").setActive(true);
        object("Arena/Dive Point Down").setActive(true);
        placeHero({-40, 0.71f});
        frames(2);
    }
    bool until(const std::function<bool()>& done, double limit) {
        for (int i = 0; i < static_cast<int>(limit / kDt) && !done(); ++i)
            frames(1);
        return done();
    }
    bool untilState(State s, double limit) {
        return until([&] { return boss().currentState == s; }, limit);
    }
    std::vector<engine::Handle<game::SkeletonSpawnController>> raised() {
        return world().findObjectsOfType<game::SkeletonSpawnController>();
    }
};

TEST_F(GrimReaperTest, OneCycleInOrderWaitsForExactlyItsTwoRaisedSkeletons) {
    wake();
    auto& b = boss();
    boss().waitForStoryPanel();
    EXPECT_TRUE(object("Arena/Story/Canvas/Story Panel").activeSelf());
    // Idling through the panel, where a hit still counts.
    const engine::Vec2 start = bossAt();
    b.TakeDamage(5);
    EXPECT_FLOAT_EQ(b.currentHealthGrimReaper, 270);
    seconds(14.9);
    EXPECT_EQ(b.currentState, State::idle);
    EXPECT_EQ(bossAt(), start);
    ASSERT_TRUE(untilState(State::meleeattack, 0.2));
    EXPECT_FALSE(object("Arena/Story/Canvas/Story Panel").activeSelf());
    EXPECT_EQ(world().findPath("Arena/Arena Wall"), nullptr);

    // The sweep runs left; past the left point it turns and sinks.
    const float left = object("Arena/Left Point").position().x;
    ASSERT_TRUE(untilState(State::intoground, 30));
    EXPECT_LT(bossAt().x, left);
    EXPECT_TRUE(b.m_FacingRight);
    EXPECT_TRUE(b.moveRight);
    EXPECT_EQ(b.spawnNumber, 2);
    ASSERT_TRUE(until([&] { return raised().size() == 2; }, 5));
    frames(1);
    EXPECT_EQ(countNamed("Skeleton Spawn Particles"), 2);

    // Both rise out of the ground, wake and fight; the boss stays under while any lives.
    ASSERT_TRUE(
        until([&] { return raised()[0]->skeletonSpawnWakeUp && raised()[1]->skeletonSpawnWakeUp; }, 6));
    EXPECT_LT(bossAt().y, 0);
    EXPECT_EQ(b.currentState, State::intoground);
    EXPECT_FLOAT_EQ(b.shotCounter, b.finishShots);
    const float mobs = level().Mobs, kills = level().enemiesKilledInLevel, enemies = level().Enemies;
    raised()[0]->TakeDamage(50);
    EXPECT_EQ(b.spawnNumber, 1);
    seconds(2);
    EXPECT_TRUE(b.spawnCheck);
    EXPECT_EQ(b.currentState, State::intoground);
    raised()[1]->TakeDamage(50);
    EXPECT_EQ(b.spawnNumber, 0);
    // A raised skeleton's death is the boss's alone.
    EXPECT_FLOAT_EQ(level().Mobs, mobs);
    EXPECT_FLOAT_EQ(level().enemiesKilledInLevel, kills);
    EXPECT_FLOAT_EQ(level().Enemies, enemies);

    // It rises to the upper dive point and glides to the right point, where it turns to cast.
    ASSERT_TRUE(untilState(State::rangedattack, 20));
    EXPECT_FALSE(b.spawnCheck);
    EXPECT_FALSE(b.m_FacingRight);
    EXPECT_FALSE(b.moveRight);
    EXPECT_LT((bossAt() - object("Arena/Right Point").position()).length(), 0.5f);
    EXPECT_EQ(raised().size(), 0u) << "the dead skeletons are removed";

    // The storm: eleven scaled seconds of iceballs, ten a volley, then the sweep left again.
    seconds(10.9);
    EXPECT_EQ(b.currentState, State::rangedattack);
    EXPECT_GE(countNamed("Necromancer Iceball"), 10);
    ASSERT_TRUE(untilState(State::meleeattack, 0.2));
    frames(5);
    EXPECT_LT(bossAt().x, object("Arena/Right Point").position().x);
    EXPECT_EQ(b.spawnNumber, 2);
}

TEST_F(GrimReaperTest, DeathStopsTheMachineOpensTheWayAndFloatsItUpForGood) {
    wake();
    auto& b = boss();
    ASSERT_TRUE(playing(17)) << "the boss track plays from the activation";
    b.waitForStoryPanel();
    seconds(16);
    ASSERT_EQ(b.currentState, State::meleeattack);
    const float mobs = level().Mobs, killed = level().mobsPlayerKilled;

    b.TakeDamageSwordofStars(75);
    EXPECT_FLOAT_EQ(b.currentHealthGrimReaper, 200);
    EXPECT_FLOAT_EQ(shakeTimer(), 0.2f);
    b.TakeDamage(200);
    EXPECT_TRUE(b.GrimReaperDead);
    EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
    EXPECT_FLOAT_EQ(level().Enemies, 0);
    EXPECT_FLOAT_EQ(level().enemiesKilledInLevel, 1);
    EXPECT_FLOAT_EQ(level().Mobs, mobs);
    EXPECT_FLOAT_EQ(level().mobsPlayerKilled, killed);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_FALSE(playing(17));
    EXPECT_TRUE(b.hasSwitched);
    EXPECT_FALSE(object("Arena/Closed Door").activeSelf());
    EXPECT_TRUE(object("Arena/Open Door").activeSelf());
    b.TakeDamage(10); // ignored
    EXPECT_FLOAT_EQ(b.currentHealthGrimReaper, 0);

    // A quarter speed for four real seconds; the sweep never resumes, the boss only rises.
    seconds(4.1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    const engine::Vec2 before = bossAt();
    seconds(2);
    EXPECT_FLOAT_EQ(bossAt().x, before.x);
    EXPECT_NEAR(bossAt().y - before.y, 3, 0.05f);
    EXPECT_EQ(b.currentState, State::meleeattack);
    EXPECT_TRUE(object("Arena/Grim Reaper").activeSelf());
}

TEST_F(GrimReaperTest, DivePointsAndRaisedSkeletonsReadWithinBounds) {
    wake();
    // A dive point right on the boss does not move, rather than flying off as NaN.
    EXPECT_EQ(game::DivePointController::normalised({0, 0}), engine::Vec2(0, 0));
    auto& up = component<game::DivePointController>("Arena/Dive Point Up");
    up.gameObject().setPosition(bossAt());
    frames(3);
    const engine::Vec2 v = up.theRBDivePoint->velocity();
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
    EXPECT_LT((up.gameObject().position() - bossAt()).length(), 0.25f);

    // The raised skeleton's second swing sound reads entry 24 only when the list has one.
    auto raisedOne = spawn("raised_skeleton", {30, -1.6f});
    frames(1);
    auto& skeleton = component<game::SkeletonSpawnController>(raisedOne->path() + "/Body");
    const int before = played(24);
    skeleton.SkeletonAttackSFX();
    EXPECT_GE(played(24), before + 1);
    game::AudioManager::instanceAudioManager->soundEffects.resize(20);
    skeleton.SkeletonAttackSFX(); // no read past the end
    frames(1);
}

TEST_F(GrimReaperTest, ARaisedSkeletonRisesAsAGhostThenPatrolsAtTwoEvenBeyondItsTurnPoints) {
    wake();
    auto root = spawn("raised_skeleton", {40, -1.6f});
    frames(1);
    auto& skeleton = component<game::SkeletonSpawnController>(root->path() + "/Body");
    EXPECT_TRUE(skeleton.theCOLSkeletonSpawn->isTrigger());
    const engine::Vec2 rise = object(root->path() + "/Rise Point").position();
    ASSERT_TRUE(until([&] { return skeleton.skeletonSpawnWakeUp; }, 3));
    EXPECT_LT((skeleton.gameObject().position() - rise).length(), 0.1f);
    EXPECT_FALSE(skeleton.theCOLSkeletonSpawn->isTrigger());
    EXPECT_EQ(object(root->path() + "/Rise Point").position(), rise) << "the rise point stays put";

    // Awake and out of its wake-up animation, it walks at 2 on both sides of its right turn point.
    seconds(1.5);
    const float right = skeleton.rightPoint->position().x;
    for (float x : {right - 1, right + 1}) {
        SCOPED_TRACE(x);
        skeleton.gameObject().setPosition({x, skeleton.gameObject().position().y});
        frames(2);
        EXPECT_FLOAT_EQ(skeleton.moveSpeed, 2);
        EXPECT_FLOAT_EQ(std::fabs(skeleton.theRB->velocity().x), 2);
    }
}
