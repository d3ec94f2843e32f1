// The undead and frost region's patrollers, freezing shots, skeleton raising and ice floors.
#include "UndeadFixture.h"

#include <cmath>

#include "engine/core/Log.h"

// The rows follow the struct's field order. Some numbers are read from the values() table and
// others from the enemy's own members, so the test also shows that the table reached the live
// object.
TEST_F(UndeadFixture, MembersStartWithTheirColumnOfValues) {
    loadUndead();
    struct Column {
        const char* path;
        const char* deadField;
        const char* tag;
        float moveSpeed, watch, attack, negative, turn;
        int health;
        float knockBackLength, knockBackForce;
    } columns[] = {
        {"Skeleton/Body", "SkeletonDead", "Melee Enemies", 2, 15, 1.5f, -1, 1.5f, 50, 0.15f, 0.7f},
        {"Necromancer/Body", "NecromancerDead", "Ranged Enemies", 3, 17, 12, -1, 17, 40, 0.001f, 1},
        {"Snow Hedgehog/Body", "SnowHedgehogDead", "Ranged Enemies", 3, 15, 12, -1, 17, 45, 0.001f, 1},
        {"Ice Giant/Body", "IceGiantDead", "Melee Enemies", 2, 5, 3, 2.5f, 3, 55, 0.15f, 0.7f},
    };
    // All four are reached through the shared patrol base, so one loop body serves them; the trace
    // names the row when a check fails.
    for (const Column& c : columns) {
        SCOPED_TRACE(c.path);
        auto& p = patrolOn(object(c.path));
        EXPECT_EQ(p.gameObject().tag, c.tag);
        EXPECT_FLOAT_EQ(p.values().moveSpeed, c.moveSpeed);
        EXPECT_FLOAT_EQ(p.enemy_Watch_Threshold, c.watch);
        EXPECT_FLOAT_EQ(p.values().thresholds.attack, c.attack);
        EXPECT_FLOAT_EQ(p.values().thresholds.negative, c.negative);
        EXPECT_FLOAT_EQ(p.values().turnThreshold, c.turn);
        EXPECT_EQ(p.maxHealth, c.health);
        EXPECT_FLOAT_EQ(p.knockBackLength, c.knockBackLength);
        EXPECT_FLOAT_EQ(p.knockBackForce, c.knockBackForce);
        EXPECT_FLOAT_EQ(p.waitToDisable, 3.4f);
        EXPECT_FLOAT_EQ(p.invincibleLength, 0);
        // Each class has its own name for the dead flag, so it is looked up as text; null would
        // mean that the name is not reflected.
        EXPECT_NE(p.type().field(c.deadField), nullptr);
    }
    for (const char* ranged : {"Necromancer/Body", "Snow Hedgehog/Body"})
        EXPECT_EQ(patrolOn(object(ranged)).values().patrolFacing, game::PatrolFacing::Never)
            << ranged << " faces no way on patrol";
    // The first two names must be reflected, while takeHitPoint must be absent from the skeleton's
    // fields.
    EXPECT_NE(game::SkeletonController::staticType().field("skeletonWakeUp"), nullptr);
    EXPECT_NE(game::IceGiantController::staticType().field("enemy_Negative_Threshold"), nullptr);
    EXPECT_EQ(game::SkeletonController::staticType().field("takeHitPoint"), nullptr);
}

TEST_F(UndeadFixture, TheZoneRaisesItsSkeletonOnceForTheHeroAlone) {
    loadUndead();
    auto& zone = *game::SkeActivationController::instanceSkeActController;
    // Another body walking in does nothing.
    spawn("breakable_crate", {14, 1});
    // Several frames, so that an overlap with the crate has time to be reported before the flag is
    // read.
    frames(10);
    EXPECT_FALSE(zone.checkSkeletonActivation);

    // Emptied first, so that the last line read below was written after the hero was placed.
    engine::Log::clear();
    placeHero({14, 0.71f});
    frames(1);
    EXPECT_TRUE(zone.checkSkeletonActivation);
    EXPECT_EQ(engine::Log::lines().back(), "Skeleton Activated");
    frames(2);
    EXPECT_TRUE(component<engine::Animator>("Necromancer/Body").isInState("Necromancer_Wake_Up_Skeleton"));
    // The two waits bracket the swap. At about 1.3 s the bone pile lies there and the skeleton is
    // still inactive; 0.3 s later the pile is gone and the skeleton is up.
    seconds(1.3);
    EXPECT_EQ(countNamed("Bone Pile"), 1);
    EXPECT_FALSE(object("Skeleton").activeSelf());
    seconds(0.3);
    EXPECT_EQ(countNamed("Bone Pile"), 0);
    ASSERT_TRUE(object("Skeleton").activeSelf());
    auto& skeleton = *game::SkeletonController::instanceSkeleton;
    EXPECT_TRUE(skeleton.skeletonWakeUp);
    // About 3.7 s after the hero stepped in, the zone itself is gone, so a later visit has nothing
    // left to trigger.
    seconds(2.1);
    EXPECT_FALSE(zone.alive());
}

TEST_F(UndeadFixture, ARaisedSkeletonStandsStillWhileItWakes) {
    loadUndead();
    placeHero({-15, 0.71f}); // far off: the skeleton would patrol at once
    object("Skeleton").setActive(true);
    frames(1);
    auto& skeleton = *game::SkeletonController::instanceSkeleton;
    auto& anim = component<engine::Animator>("Skeleton/Body");
    // Read after the activation frame, so that the drift is measured from where the skeleton first
    // stood.
    const float x = skeleton.x();
    frames(3);
    EXPECT_TRUE(anim.isInState("Skeleton_Wake_Up"));
    EXPECT_FLOAT_EQ(skeleton.theRB->velocity().x, 0);
    EXPECT_FLOAT_EQ(skeleton.moveSpeed, 2) << "stopped while waking, though its reset wrote 2";
    seconds(0.6);
    // At 2 units a second one frame covers less than 0.05 as long as it is shorter than 0.025 s.
    EXPECT_NEAR(skeleton.x(), x, 0.05) << "at most its first frame's step";
    seconds(1);
    EXPECT_FALSE(anim.isInState("Skeleton_Wake_Up"));
    // At 2 units a second, half a unit takes a quarter of a second, so the check holds even if
    // waking takes up part of the last second.
    EXPECT_GT(std::abs(skeleton.x() - x), 0.5f) << "walking once awake";
}

TEST_F(UndeadFixture, TheHedgehogPricksOnceAtTheStartOfEachContact) {
    loadUndead();
    auto& hedgehog = *game::SnowHedgehogController::instanceSnowHedgehog;
    component<engine::Animator>("Snow Hedgehog/Body").setEnabled(false); // no volleys
    health().invincibleLength = 0;                                       // every call would hurt
    const int before = health().currentHealth;
    // Close enough to touch, and kept so for half a second: with no invincibility, a prick on each
    // frame of contact would cost far more than 1.
    placeHero({hedgehog.x() - 0.9f, 0.71f});
    seconds(0.5);
    EXPECT_EQ(health().currentHealth, before - 1);
    // Going away for a few frames ends the contact; without that the next placement would continue
    // the old one.
    placeHero({-15, 0.71f});
    frames(5);
    placeHero({hedgehog.x() - 0.9f, 0.71f});
    seconds(0.5);
    EXPECT_EQ(health().currentHealth, before - 2) << "a new contact pricks again";
    placeHero({-15, 0.71f});
    frames(5);
    // The flag is set by hand, so the body stays where it is and the contact itself is the same as
    // before.
    hedgehog.dead = true;
    placeHero({hedgehog.x() - 0.9f, 0.71f});
    seconds(0.5);
    EXPECT_EQ(health().currentHealth, before - 2) << "none once it is dead";
}

// A hero right on the enemy gives a zero-length way to the hero: the chase stands still rather than NaN.
TEST_F(UndeadFixture, AChaseWithTheHeroRightOnTheEnemyStandsStill) {
    loadUndead();
    auto& necromancer = *game::NecromancerController::instanceNecromancer;
    frames(1);
    necromancer.enemy_Attack_Threshold = -1; // so that no distance is too close to chase
    necromancer.checkPlayerMovement = true;
    necromancer.checkAttack = false;
    placeHero(necromancer.gameObject().position());
    necromancer.enemyAI();
    // Proves that the chase branch ran; otherwise a speed of 0 could just mean that the enemy had
    // chosen to do something else.
    EXPECT_TRUE(necromancer.checkPlayer) << "it chased";
    const engine::Vec2 v = necromancer.theRB->velocity();
    EXPECT_FALSE(std::isnan(v.x) || std::isnan(v.y));
    EXPECT_FLOAT_EQ(v.x, 0);
}

TEST_F(UndeadFixture, TheHedgehogFiresOneSpikeFromEachQuill) {
    loadUndead();
    // Called directly, so the count does not depend on when the animation would fire.
    game::SnowHedgehogController::instanceSnowHedgehog->ShootSnowSpike();
    EXPECT_EQ(countNamed("Snow Spike"), 5);
}

TEST_F(UndeadFixture, TheGiantsBlowThrowsTheHeroTowardPlusXWhicheverWayItFaces) {
    for (bool facingRight : {true, false}) {
        SCOPED_TRACE(facingRight);
        // A fresh game for each facing, so that the first blow's damage and push cannot carry over
        // into the second round.
        restart();
        loadUndead();
        auto& giant = *game::IceGiantController::instanceIceGiant;
        giant.face(facingRight);
        // The hero stands on the attack point itself, which puts it within reach whichever way the
        // giant was turned.
        placeHero(giant.attackPointIceGiant->position());
        const int before = health().currentHealth;
        const int blows = played(36);
        giant.IceGiantAttack();
        EXPECT_EQ(health().currentHealth, before - 5);
        EXPECT_EQ(played(36), blows + 1);
        // The sign expected is the same in both rounds: facing left does not turn the throw toward
        // minus x.
        EXPECT_GT(hero().theRB->velocity().x, 10);
        EXPECT_GT(hero().theRB->velocity().y, 0);
    }
}

TEST_F(UndeadFixture, FreezingShotsPutTheRunSpeedBackAtTheEndOfTheirLife) {
    loadUndead();
    placeHero({-15, 0.71f});
    frames(1);
    for (const char* shot : {"necromancer_iceball", "snow_spike"}) {
        SCOPED_TRACE(shot);
        spawn(shot, {-15, 30}, 0); // flies up, away from everything
        frames(1);
        // The freeze is written by hand because this shot does not hit the hero; what is tested is
        // the end of the shot's life.
        hero().freezePlayer = true;
        hero().moveSpeed = 0;
        // With the one frame before, the waits bracket a life of about 7 s: the speed is still 0
        // after 6.9 s and back at 5.3 after 7.1 s.
        seconds(6.9);
        EXPECT_FLOAT_EQ(hero().moveSpeed, 0);
        seconds(0.2);
        EXPECT_FLOAT_EQ(hero().moveSpeed, 5.3f);
        EXPECT_TRUE(hero().freezePlayer) << "the hero's own freeze ends it";
        // Cleared so that the second shot starts with a hero that is not frozen.
        hero().freezePlayer = false;
    }
}

TEST_F(UndeadFixture, AFreezingShotFreesTheHeroWhenTheHeroDies) {
    loadUndead();
    placeHero({-15, 0.71f});
    spawn("necromancer_iceball", {-15, 30}, 0);
    frames(1);
    hero().freezePlayer = true;
    hero().moveSpeed = 0;
    hero().jumpForce = 0;
    // One frame with this flag set is enough, long before the 7 s life is over: the shot goes and
    // puts back the freeze flag, the run speed and the jump force.
    health().deathCheck = true;
    frames(1);
    EXPECT_FALSE(hero().freezePlayer);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 5.3f);
    EXPECT_FLOAT_EQ(hero().jumpForce, 15);
    EXPECT_EQ(countNamed("Necromancer Iceball"), 0);
}

TEST_F(UndeadFixture, AnIceballFreezesTheHeroByItsTag) {
    loadUndead();
    placeHero({-15, 0.71f});
    frames(1);
    // It starts 3 units to the hero's right, so flying along its up axis brings it to the hero
    // within the second.
    spawn("necromancer_iceball", {-12, 1.2f}, 90); // up axis toward -x
    seconds(1);
    EXPECT_TRUE(hero().freezePlayer);
    EXPECT_EQ(countNamed("Necromancer Iceball"), 0) << "it bursts on the hero";
}

// Each floor under a hero standing still: which way it slides, and no slide once the hero is off the ice.
TEST_F(UndeadFixture, EachIceFloorPushesTheHeroItsWayAndStopsOnceTheHeroLeaves) {
    // ice_ground is listed for both facings because it pushes the way the hero faces. In the other
    // rows the hero faces against the expected push, so a floor that merely followed the facing
    // would fail. The field side is the sign of the expected movement along x.
    struct Case {
        const char* floor;
        bool facingRight;
        float side;
    } cases[] = {
        {"ice_ground", true, 1},
        {"ice_ground", false, -1},
        {"ice_ground_lower", false, 1},
        {"ice_ground_sliding", true, -1},
        {"ice_ground_sliding_right", false, 1},
        {"ice_ground_up", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.floor) + (c.facingRight ? " facing right" : " facing left"));
        restart();
        loadUndead();
        engine::Object& ice = *spawn(c.floor, {-40, -1});
        // Stretched, so that the hero is still on the ice after sliding for half a second.
        ice.setLocalScale({12, 2});
        frames(1);
        // Flip toggles the facing, so it is called just when the two differ.
        if (hero().m_FacingRight != c.facingRight) hero().Flip();
        placeHero({-40, 0.71f});
        seconds(0.5);
        // Adding 40 takes away the start at x -40: a hero now at -40.5 has moved -0.5.
        const float moved = hero().gameObject().position().x + 40;
        // The product checks direction and distance together: -0.5 with side -1 gives 0.5 and
        // passes, while 0.5 with side -1 gives -0.5 and fails.
        EXPECT_GT(moved * c.side, 0.05f);
        // Off the ice, on the plain ground, nothing pushes.
        placeHero({-10, 0.71f});
        // The resting place is read after a few frames, so that what is left of the slide is not
        // counted.
        frames(5);
        const float at = hero().gameObject().position().x;
        seconds(0.5);
        EXPECT_NEAR(hero().gameObject().position().x, at, 0.02f);
    }
}
