// The vampire lord and the Lady of the Night as template members, and the bats.
#include <string>

#include "VampireFixture.h"

namespace {

struct ValuesCase {
    const char* path;
    int health;
    float watch, attack, knockBackLength, knockBackForce, waitToDisable;
};

} // namespace

class VampireTest : public VampireFixture {
  protected:
    void SetUp() override {
        VampireFixture::SetUp();
        load("vampires");
    }
    // The lord at rest at x 30, licensed to chase, the hero `d` to its right.
    void arrangeLord(float d) {
        // Moving the lord is not enough. Speed and chase flags left over from an earlier enemyAI
        // call would steer the next one, so they are reset with it. A negative d puts the hero on
        // its left.
        auto& l = lord();
        l.gameObject().setPosition({30, 0.86f});
        l.theRB->setVelocity({0, 0});
        placeHero({30 + d, 0.71f});
        l.checkPlayerMovement = true;
        l.checkPlayer = false;
        l.moveCount = 5;
    }
};

TEST_F(VampireTest, MembersCarryTheirValues) {
    const ValuesCase cases[] = {{"Lord/Body", 40, 10, 3, 0.1f, 2, 5},
                                {"Lady/Body", 35, 20, 17, 0.001f, 1, 3.4f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Looked up by the base class that both share, so one loop reads either of them.
        auto& e = component<game::PatrolEnemyCore>(c.path);
        EXPECT_EQ(e.currentHealth, c.health);
        EXPECT_FLOAT_EQ(e.enemy_Watch_Threshold, c.watch);
        EXPECT_FLOAT_EQ(e.enemy_Attack_Threshold, c.attack);
        EXPECT_FLOAT_EQ(e.knockBackLength, c.knockBackLength);
        EXPECT_FLOAT_EQ(e.knockBackForce, c.knockBackForce);
        EXPECT_FLOAT_EQ(e.waitToDisable, c.waitToDisable);
    }
    EXPECT_FLOAT_EQ(lord().enemy_Negative_Threshold, 1.5f);
    EXPECT_FLOAT_EQ(lady().moveSpeed, 3);
    EXPECT_EQ(lady().values().patrolFacing, game::PatrolFacing::Never) << "she faces no way on patrol";
    EXPECT_EQ(bat().currentHealth, 10);
    EXPECT_EQ(bat().attackDamage, 3);
}

TEST_F(VampireTest, LordTurnsAtTwoWhileAttackingAndAtThreeWhileChasing) {
    // The distance 2.5 is used for both halves because it lies between the two thresholds: inside
    // 3, so the lord attacks, but outside 2, so after the turn the same distance is a chase.
    auto& l = lord();
    ASSERT_TRUE(l.m_FacingRight);
    // Attacking, with the hero behind it: it turns and the attack distance drops to 2.
    arrangeLord(-2.5f);
    l.enemyAI();
    EXPECT_FALSE(l.m_FacingRight);
    EXPECT_FLOAT_EQ(l.enemy_Attack_Threshold, 2);
    // The hero at 2.5 in front is now a chase, at 6 from the next frame on.
    arrangeLord(2.5f);
    l.enemyAI();
    EXPECT_TRUE(l.checkPlayer);
    EXPECT_FLOAT_EQ(l.moveSpeed, 6);
    // The chase turned it back to the right: the distance is 3 again.
    EXPECT_TRUE(l.m_FacingRight);
    EXPECT_FLOAT_EQ(l.enemy_Attack_Threshold, 3);
}

TEST_F(VampireTest, LordPushesByThreeEachFrameWhateverTheFrameTime) {
    auto& l = lord();
    for (const double dt : {0.02, 0.05}) {
        SCOPED_TRACE(dt);
        arrangeLord(1);
        // A frame is run to put this frame time into effect for the direct call below. The second
        // arrangement then undoes whatever that frame moved.
        host_->runFrames(1, dt);
        arrangeLord(1);
        const float before = l.theRB->velocity().x;
        l.enemyAI();
        // A push scaled by the frame time would be 2.5 times as large at 0.05 as at 0.02; here
        // both rounds expect exactly 3.
        EXPECT_FLOAT_EQ(l.theRB->velocity().x, before + 3);
        EXPECT_TRUE(l.checkPlayer);
    }
}

TEST_F(VampireTest, LordIsRemovedFiveSecondsAfterDeath) {
    auto& l = lord();
    l.TakeDamage(40);
    EXPECT_TRUE(l.dead);
    EXPECT_EQ(level().Mobs, 2);
    // 4.9 s and then 5.1 s bracket the lord's waitToDisable of 5. The parent object is looked up,
    // not the body, so the whole enemy must be gone.
    seconds(4.9);
    EXPECT_NE(world().findPath("Lord"), nullptr);
    seconds(0.2);
    EXPECT_EQ(world().findPath("Lord"), nullptr);
}

TEST_F(VampireTest, LadyShootsADarkballFromHerHand) {
    lady().ShootDarkball();
    EXPECT_EQ(countNamed("Darkball"), 1);
}

TEST_F(VampireTest, BatDivesAtTheLockedSpotAndABatWithoutWaypointsHoldsItsPlace) {
    auto& b = bat();
    // With no waypoints to fly between, a change of place can come just from a dive.
    b.points.clear();
    const engine::Vec2 start = b.root->position();
    // A hero 20 away leaves the bat at rest; 2 away, further down, makes it lock a target.
    placeHero({start.x + 20, 0.71f});
    frames(10);
    EXPECT_NEAR((b.root->position() - start).length(), 0, 1e-4f);
    placeHero({start.x + 2, 0.71f});
    frames(1);
    // A copy, not a reference, so that the last check would notice a change in attackTarget.
    const engine::Vec2 target = b.attackTarget;
    EXPECT_NEAR(target.x, start.x + 2, 0.1f);
    placeHero({start.x + 2.5f, 0.71f}); // it keeps to the spot it locked
    frames(1);
    EXPECT_EQ(b.attackTarget.x, target.x);
}

TEST_F(VampireTest, SpawnedBatDeathCountsForTheBossNotTheLevel) {
    std::string err;
    auto boss = world().createObject("Boss");
    auto oldOne = boss->addComponent<game::TheOldOneController>();
    // This frame comes before the counter is set, so nothing the component does on its first frame
    // can overwrite the 2.
    frames(1);
    oldOne->spawnNumber = 2;
    auto spawned = world().instantiate(host_->content().prefab("vampire_bat_spawn", err), {0, 8}, 0);
    ASSERT_TRUE(err.empty()) << err;
    frames(1);
    // The controller sits on the Body child, not on the prefab's root.
    auto& sb = *spawned->findChild("Body")->getComponent<game::VampireBatSpawnController>();
    const int mobs = static_cast<int>(level().Mobs);
    sb.TakeDamage(10);
    EXPECT_EQ(oldOne->spawnNumber, 1);
    EXPECT_EQ(static_cast<int>(level().Mobs), mobs);
    EXPECT_EQ(played(47), 1);

    // The counterpart: a regular bat's death takes one from the level and leaves the boss's count
    // alone.
    bat().TakeDamage(10);
    EXPECT_EQ(static_cast<int>(level().Mobs), mobs - 1);
    EXPECT_EQ(oldOne->spawnNumber, 1);
}
