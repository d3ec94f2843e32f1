// The forest's patrollers, webs, trapmaker and hazards on the forest fixture scene.
#include "ForestFixture.h"

#include "engine/physics/Collider2D.h"
#include "game/enemies/forest/WebSpinnerBulletController.h"

namespace {

// A member's constructor values and specified names, as its column of the values table gives them.
struct MemberColumn {
    const char* path;
    const char* deadField;
    // Rows fill these by position, so their order is part of the table: the wolf's 2, 15, 4, 3
    // reads as speed 2, watch 15, attack 4, negative 3.
    float moveSpeed, watch, attack, negative;
    int health;
    float knockBackLength, knockBackForce;
};

} // namespace

TEST_F(ForestFixture, MembersStartWithTheirColumnOfValues) {
    loadForest();
    placeHero({-55, 0.71f});
    const MemberColumn columns[] = {
        {"Gray Wolf/Body", "GrayWolfDead", 2, 15, 4, 3, 20, 0.1f, 2},
        {"Spider Hunter/Body", "SpiderHunterDead", 4, 10, 3, 1, 15, 0.1f, 2},
        {"Web Spinner/Body", "spiderWebSpiinerDead", 3, 20, 17, -1, 15, 0.001f, 1},
    };
    for (const MemberColumn& c : columns) {
        SCOPED_TRACE(c.path);
        auto& p = patrolOn(object(c.path));
        EXPECT_FLOAT_EQ(p.values().moveSpeed, c.moveSpeed);
        EXPECT_FLOAT_EQ(p.enemy_Watch_Threshold, c.watch);
        EXPECT_FLOAT_EQ(p.values().thresholds.attack, c.attack);
        EXPECT_FLOAT_EQ(p.values().thresholds.negative, c.negative);
        EXPECT_EQ(p.maxHealth, c.health);
        EXPECT_EQ(p.currentHealth, c.health);
        EXPECT_FLOAT_EQ(p.knockBackLength, c.knockBackLength);
        EXPECT_FLOAT_EQ(p.knockBackForce, c.knockBackForce);
        EXPECT_FLOAT_EQ(p.waitToDisable, 3.4f);
        // Looked up by its exact string, odd spelling included, so renaming the member breaks this
        // test. It checks that the field exists, not what it holds.
        EXPECT_NE(p.type().field(c.deadField), nullptr);
    }
    // The spawned kinds share the names of the scene's kinds.
    EXPECT_NE(game::SpiderHunterSpawnController::staticType().field("SpiderHunterDead"), nullptr);
    EXPECT_NE(game::SpiderWebSpinnerSpawnController::staticType().field("spiderWebSpiinerDead"), nullptr);
}

TEST_F(ForestFixture, TheWolfLeapsInEveryFrameOfItsAttack) {
    loadForest();
    auto& wolf = *game::GrayWolfController::instanceGrayWolf;
    placeHero({23.5f, 0.71f}); // 3.5 away, inside the 3 to 4 band
    wolf.gameObject().setPosition({20, 0.4f});
    // Starting from rest lets the velocity checks below read the leap alone.
    wolf.theRB->setVelocity({0, 0});
    wolf.checkPlayerMovement = true;
    const float mass = wolf.theRB->mass();
    wolf.enemyAI();
    // The force acts as an impulse: one enemyAI call changes velocity by force divided by mass.
    EXPECT_NEAR(wolf.theRB->velocity().x, wolf.addForceGrayWolfX / mass, 1e-4);
    EXPECT_NEAR(wolf.theRB->velocity().y, wolf.addForceGrayWolfY / mass, 1e-4);
    wolf.enemyAI();
    // No frame runs between the two calls, so the second impulse adds to the first and x doubles.
    EXPECT_NEAR(wolf.theRB->velocity().x, 2 * wolf.addForceGrayWolfX / mass, 1e-4);
}

TEST_F(ForestFixture, OnlyTheSpawnedHuntersInnerResetTurns) {
    loadForest();
    auto spawned = spawn("spider_hunter_spawn", {40, 0});
    // This frame runs before the table below dereferences the spawned hunter's instance.
    frames(1);
    struct Case {
        game::PatrolEnemyCore* hunter;
        bool turns;
    } cases[] = {{&*game::SpiderHunterController::instanceSpiderHunter, false},
                 {&*game::SpiderHunterSpawnController::instanceSpiderHunter, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hunter->type().name);
        game::PatrolEnemyCore& h = *c.hunter;
        h.gameObject().setPosition({40, 0.4f});
        // Facing right while movingRight is false is a deliberate mismatch: a reset that turns the
        // hunter shows up as a flip, and one that does not leaves it facing right.
        h.face(true);
        h.movingRight = false;
        h.checkPlayerMovement = true;
        h.leftEnd->setPosition({20, 0});
        h.rightEnd->setPosition({60, 0});
        // The hunter stands at 40, so the hero is 11 away, past the watch distance of 10 but still
        // inside the stretch from 20 to 60.
        placeHero({51, 0.71f}); // between the ends, beyond the watch distance
        h.enemyAI();
        EXPECT_FLOAT_EQ(h.moveSpeed, 4);
        EXPECT_FALSE(h.checkPlayerMovement);
        EXPECT_EQ(h.m_FacingRight, !c.turns);
    }
    (void)spawned;
}

TEST_F(ForestFixture, TheHuntersPushGrowsByThreeAFrameWhateverTheFrameTime) {
    loadForest();
    auto& h = *game::SpiderHunterController::instanceSpiderHunter;
    for (float dt : {0.02f, 0.01f}) {
        SCOPED_TRACE(dt);
        h.gameObject().setPosition({40, 0.4f});
        // Without this the second pass would start from the 6 the first one left behind.
        h.theRB->setVelocity({0, 0});
        h.face(true);
        h.checkPlayerMovement = true;
        placeHero({40.5f, 0.71f});
        h.enemyAI();
        h.enemyAI();
        // Two calls with no frame between them add 3 each, toward the hero half a unit to the
        // right.
        EXPECT_FLOAT_EQ(h.theRB->velocity().x, 6);
    }
}

TEST_F(ForestFixture, AWebSlowsTheHeroAndHurtsByTheSpinnersDamage) {
    struct Case {
        const char* name;
        bool spinnerCreated;
        int damage;
    } cases[] = {{"with the scene's spinner", true, 1}, {"no spinner ever created", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start for each case, so the slow and the lost health of the first cannot leak
        // into the second.
        restart();
        loadForest();
        // Empties the shared handle the web's damage depends on. The web must then still slow the
        // hero and burst, but take no health.
        if (!c.spinnerCreated) game::SpiderWebSpinnerController::instanceSpiderWebSpinner.reset();
        placeHero({-5, 0.71f});
        frames(1);
        const int before = health().currentHealth;
        // Turned by -90 the web's up axis points to +x, from -8 toward the hero at -5.
        spawn("spider_web", {-8, 0.9f}, -90);
        seconds(1);
        EXPECT_TRUE(hero().slowDownPlayer);
        EXPECT_EQ(before - health().currentHealth, c.damage);
        EXPECT_EQ(countNamed("Spider Web"), 0) << "it bursts on the hero";
    }
}

TEST_F(ForestFixture, WebsGoAndTheSlowEndsWhenTheHeroDies) {
    loadForest();
    placeHero({-5, 0.71f});
    // The slow is set by hand, with a speed other than the normal 5.3, so its ending can be seen
    // without a web hit.
    hero().slowDownPlayer = true;
    hero().moveSpeed = 2.6f;
    // Ten units away and pointing straight up, so it cannot burst on the hero; its removal has to
    // come from the death.
    spawn("spider_web", {-15, 5}, 0);
    frames(1);
    health().deathCheck = true;
    frames(1);
    EXPECT_EQ(countNamed("Spider Web"), 0);
    EXPECT_FALSE(hero().slowDownPlayer);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 5.3f);
}

TEST_F(ForestFixture, TheTrapmakerDropsHoldsAndClimbsBack) {
    loadForest();
    auto& t = *game::SpiderTrapmakerController::instanceSpiderTrapmaker;
    engine::Object& slammer = *t.theSlammer;
    const engine::Vec2 start = slammer.position();
    placeHero({100, 0.71f}); // under the slammer
    frames(1);
    EXPECT_TRUE(t.slamming);
    // The drop takes 2.8 / 12, about 0.23 seconds, which leaves the slammer resting on its target
    // when it is measured.
    seconds(0.5); // 2.8 down at 12 a second, then holding
    EXPECT_NEAR(slammer.position().y, t.slammerTarget->position().y, 1e-4);
    placeHero({-55, 0.71f});
    seconds(1);
    EXPECT_FALSE(t.slamming);
    // The climb takes 2.8 / 2 = 1.4 seconds, so two seconds are enough wherever in the wait it
    // began.
    seconds(2); // 2.8 back up at 2 a second
    EXPECT_FALSE(t.resetting);
    EXPECT_NEAR(slammer.position().y, start.y, 1e-4);
}

TEST_F(ForestFixture, AKilledTrapmakersSlammerSinksAndItsWebGoes) {
    loadForest();
    auto& t = *game::SpiderTrapmakerController::instanceSpiderTrapmaker;
    placeHero({100, 0.71f});
    // Long enough for the drop to finish, so the sinking is measured from the slammer's low
    // position.
    seconds(0.5);
    const float down = t.theSlammer->position().y;
    const float mobs = level().Mobs;
    const int deaths = played(42);
    t.TakeDamage(10);
    EXPECT_TRUE(t.SpiderTrapmakerDead);
    EXPECT_FALSE(t.colSpiderTrapmaker->enabled());
    EXPECT_FALSE(t.webSpiderTrapmaker->activeSelf());
    EXPECT_EQ(played(42), deaths + 1);
    EXPECT_FLOAT_EQ(level().Mobs, mobs - 1);
    seconds(1);
    // One second of sinking covers about 12 units; the tolerance absorbs the frame steps.
    EXPECT_NEAR(t.theSlammer->position().y, down - 12, 0.3);
    seconds(2.5);
    EXPECT_EQ(countNamed("Spider Trapmaker"), 0);
}

TEST_F(ForestFixture, TheSwingingAxeHurtsOncePerEntry) {
    loadForest();
    placeHero({-20, 0.71f});
    health().currentHealth = 100;
    // Short enough to run out between the two passes. A longer window would swallow the second hit
    // of 4 and leave 96 instead of 92.
    health().invincibleLength = 0.2f;
    seconds(2.4); // one full swing: the blade sweeps through the hero twice
    EXPECT_EQ(health().currentHealth, 100 - 2 * 4);
}

TEST_F(ForestFixture, SlimeSlowsWhileInsideUnlessInvincible) {
    loadForest();
    placeHero({-34, 0.71f});
    frames(2);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 2);
    placeHero({-45, 0.71f});
    frames(2);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 5.3f);

    health().ultimateCounter = 5; // the Invincible skill
    placeHero({-34, 0.71f});
    frames(2);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 5.3f);
    health().ultimateCounter = 0; // it ends inside: the next step slows
    frames(2);
    // The hero has not moved since the skill ended, so the slime must act on a hero staying
    // inside, not just on one entering.
    EXPECT_FLOAT_EQ(hero().moveSpeed, 2);
}

TEST_F(ForestFixture, TouchingTheTrapmakerHurtsOncePerContact) {
    loadForest();
    auto& t = *game::SpiderTrapmakerController::instanceSpiderTrapmaker;
    t.slammerTarget->setPosition({-100, 0}); // no drop in the way
    health().currentHealth = 100;
    // Far shorter than the second of contact below, so damage repeated during the touch would get
    // through and take more than 3.
    health().invincibleLength = 0.1f;
    placeHero({101.2f, 0.71f}); // against the spider, held there through its knock-back
    // All three constraints are on, so the knock-back cannot break the contact and start a new
    // one.
    hero().theRB->setConstraints(true, true, true);
    seconds(1);
    EXPECT_EQ(health().currentHealth, 100 - 3);
}
