// The orc and goblin members' values and deviations, the banner, the drawbridge and the spike trap.
#include "OrcsFixture.h"

#include <cmath>

#include "game/core/SaveKeys.h"

TEST_F(OrcsFixture, MembersStartWithTheirColumnOfValues) {
    loadOrcs();
    struct Column {
        const char* path;
        const char* deadField;
        const char* tag;
        game::PatrolVariant variant;
        float moveSpeed, watch, attack, negative, turn;
        int health;
        float knockBackLength, knockBackForce;
        float resetSpeed, chaseSpeed, outsideSpeed; // outside 0: no speed of its own beyond a turn point
    } columns[] = {
        {"Goblin Archer/Body", "GoblinArcherDead", "Ranged Enemies", game::PatrolVariant::Ranged, 0, 20, 17,
         -1, 17, 50, -1, 0, 2, 3, 0},
        {"Goblin Kamikaze/Body", "GoblinKamikazeDead", "Melee Enemies", game::PatrolVariant::Melee, 7, 10,
         1.5f, -1, 1.5f, 10, 0.15f, 0.7f, 7, 7, 8},
        {"Goblin Kamikaze Spawn/Body", "GoblinKamikazeDead", "Other Enemies", game::PatrolVariant::Melee, 7,
         20, 1.5f, -1, 1.5f, 10, 0.15f, 0.7f, 7, 7, 8},
        {"Orc Champion/Body", "OrcChampionDead", "Melee Enemies", game::PatrolVariant::Pushing, 2, 10, 2, 1,
         2, 70, 0.15f, 0.7f, 2, 4, 6},
    };
    for (const Column& c : columns) {
        SCOPED_TRACE(c.path);
        auto& p = patrolOn(object(c.path));
        EXPECT_EQ(p.gameObject().tag, c.tag);
        EXPECT_EQ(p.values().variant, c.variant);
        EXPECT_FLOAT_EQ(p.values().moveSpeed, c.moveSpeed);
        EXPECT_FLOAT_EQ(p.enemy_Watch_Threshold, c.watch);
        EXPECT_FLOAT_EQ(p.values().thresholds.attack, c.attack);
        EXPECT_FLOAT_EQ(p.values().thresholds.negative, c.negative);
        EXPECT_FLOAT_EQ(p.values().turnThreshold, c.turn);
        EXPECT_EQ(p.maxHealth, c.health);
        EXPECT_FLOAT_EQ(p.knockBackLength, c.knockBackLength);
        EXPECT_FLOAT_EQ(p.knockBackForce, c.knockBackForce);
        EXPECT_FLOAT_EQ(p.values().speeds.reset, c.resetSpeed);
        EXPECT_FLOAT_EQ(p.values().speeds.chase, c.chaseSpeed);
        EXPECT_FLOAT_EQ(p.values().speeds.outside, c.outsideSpeed);
        EXPECT_FLOAT_EQ(p.waitToDisable, 3.4f);
        EXPECT_FLOAT_EQ(p.invincibleLength, 0);
        EXPECT_FLOAT_EQ(p.moveTime, 10);
        EXPECT_FLOAT_EQ(p.waitTime, 0.5f);
        EXPECT_NE(p.type().field(c.deadField), nullptr);
    }
    const auto& champion = game::OrcChampionController::staticType();
    EXPECT_NE(champion.field("invincibleLengthSkeleton"), nullptr);
    EXPECT_NE(champion.field("invincibleCounterSkeleton"), nullptr);
    EXPECT_NE(champion.field("enemy_Negative_Threshold"), nullptr);
    EXPECT_EQ(game::GoblinArcherController::staticType().field("knockBackLengthGoblinArcher"), nullptr);
    EXPECT_NE(game::GoblinKamikazeController::staticType().field("bombExplosionObject"), nullptr);
}

// A hit costs it health and flashes it, but neither pushes it nor breaks off its volley; the Sword of Stars
// still freezes it.
TEST_F(OrcsFixture, AnArcherIsNeverKnockedBack) {
    game::Saves::setBool(game::SaveKeys::swordOfStars[0], true);
    loadOrcs();
    auto& a = archer();
    placeHero({a.x() - 12, 0.71f});
    hero().stopInput = true;
    seconds(0.5);
    ASSERT_TRUE(a.checkAttack) << "shooting at a hero within 17";
    const engine::Vec2 v = a.theRB->velocity();
    a.TakeDamage(5);
    frames(1);
    EXPECT_EQ(a.currentHealth, 45);
    EXPECT_FLOAT_EQ(a.theRB->velocity().x, v.x);
    EXPECT_TRUE(a.checkAttack);
    EXPECT_TRUE(component<engine::Animator>("Goblin Archer/Body/Hit Flash").isInState("Hit Flash On"));
    a.TakeDamageSwordofStars(5);
    EXPECT_TRUE(a.stunCheck);
    seconds(1.1);
    EXPECT_FALSE(a.stunCheck);
}

TEST_F(OrcsFixture, AnArchersArrowsPoisonAHeroWithinItsRange) {
    loadOrcs();
    auto& a = archer();
    placeHero({a.x() - 12, 0.71f});
    hero().stopInput = true;
    const int release = played(24);
    const int before = health().currentHealth;
    seconds(3);
    EXPECT_GT(played(24), release);
    EXPECT_LT(health().currentHealth, before) << "poisoned by the clouds the arrows leave";
    EXPECT_FALSE(a.m_FacingRight) << "it turned to face the hero";
}

// The first blow leaves the hero without protection after a hit, so the second lands in full; two seconds
// later the hero's usual second is back, whatever the scene had set.
TEST_F(OrcsFixture, TheChampionsSecondBlowLandsRightAfterTheFirst) {
    loadOrcs();
    auto& c = champion();
    c.anim->setEnabled(false);
    health().invincibleLength = 3;
    placeHero(c.attackPointOrcChampion0->position());
    const int before = health().currentHealth;
    c.OrcChampionAttack0();
    EXPECT_FLOAT_EQ(health().invincibleLength, 0);
    placeHero(c.attackPointOrcChampion1->position());
    c.OrcChampionAttack1();
    EXPECT_EQ(health().currentHealth, before - 6);
    seconds(1.9);
    EXPECT_FLOAT_EQ(health().invincibleLength, 0);
    seconds(0.2);
    EXPECT_FLOAT_EQ(health().invincibleLength, 1);
}

TEST_F(OrcsFixture, AFirstBlowThatMissesLeavesTheHerosProtectionAlone) {
    loadOrcs();
    champion().OrcChampionAttack0();
    EXPECT_FLOAT_EQ(health().invincibleLength, 1);
}

TEST_F(OrcsFixture, ABannerIsOneObjectiveTakenOnce) {
    loadOrcs();
    const int sound = played(32);
    placeHero({-6, 0.71f});
    frames(2);
    EXPECT_FLOAT_EQ(level().Enemies, 0);
    EXPECT_EQ(played(32), sound + 1);
    EXPECT_FALSE(object("Orc Banner").activeSelf());
    placeHero({0, 0.71f});
    frames(2);
    placeHero({-6, 0.71f});
    frames(2);
    EXPECT_FLOAT_EQ(level().Enemies, 0);
    EXPECT_EQ(played(32), sound + 1);
}

// The deck lies flat while the bridge is down and stands up while it is drawn; the chains and the slam carry
// only 15.
TEST_F(OrcsFixture, TheDrawbridgeOpensAndClosesByItsClipAndIsHeardOnlyNearby) {
    for (float heroX : {178.0f, 160.0f}) {
        SCOPED_TRACE(heroX);
        restart();
        loadOrcs();
        placeHero({heroX, 0.71f});
        hero().stopInput = true;
        auto& anim = component<engine::Animator>("Orc Drawbridge");
        engine::Object& deck = object("Orc Drawbridge/Deck");
        const int opened = played(28), closed = played(29);
        bool sawOpen = false, sawClosed = false;
        for (int i = 0; i < 500; ++i) {
            frames(1);
            if (anim.isInState("Orcs_Bridge_Opened")) {
                sawOpen = true;
                EXPECT_NEAR(deck.rotation(), 0, 0.01);
            }
            if (anim.isInState("Orcs_Bridge_Closed")) {
                sawClosed = true;
                EXPECT_NEAR(deck.rotation(), 80, 0.01);
            }
        }
        EXPECT_TRUE(sawOpen);
        EXPECT_TRUE(sawClosed);
        const bool near = heroX > 165;
        EXPECT_EQ(played(28) > opened, near);
        EXPECT_EQ(played(29) > closed, near);
    }
}

TEST_F(OrcsFixture, TheSpikesKillTheHeroWhateverProtectsIt) {
    loadOrcs();
    health().ultimateCounter = 5;
    health().invincibleCounter = 5;
    placeHero({-12, 0.71f});
    frames(2);
    EXPECT_TRUE(health().deathCheck);
}

// Any body tagged "Other Enemies" on the spikes sets off the goblin The Filth called last, where it stands;
// once that one is gone, such a touch does nothing.
TEST_F(OrcsFixture, TheSpikesSetOffTheLastCalledGoblinWhereverItIs) {
    loadOrcs();
    filth().spawnNumber = 1;
    const float goblinX = spawned().x();
    auto crate = spawn("breakable_crate", {-12, 0.6f});
    crate->tag = "Other Enemies";
    seconds(0.2);
    EXPECT_EQ(filth().spawnNumber, 0);
    EXPECT_EQ(countNamed("Goblin Kamikaze Spawn"), 0);
    EXPECT_FALSE(health().deathCheck);
    bool blastAtGoblin = false;
    world().forEachObject([&](engine::Object& o) {
        blastAtGoblin |= o.name == "Kamikaze Bomb" && std::abs(o.position().x - goblinX) < 0.5f;
    });
    EXPECT_TRUE(blastAtGoblin);

    seconds(2);
    auto another = spawn("breakable_crate", {-12, 0.6f});
    another->tag = "Other Enemies";
    seconds(1);
    EXPECT_EQ(filth().spawnNumber, 0) << "no goblin left to set off";
}

// Closer than 1 with the hero between its chase ends, the champion shoves itself toward its facing side a
// little more every frame.
TEST_F(OrcsFixture, TheChampionPushesItselfCloseIn) {
    loadOrcs();
    auto& c = champion();
    c.face(true);
    c.checkPlayerMovement = true;
    c.theRB->setVelocity({0, 0});
    placeHero({c.x() + 0.8f, 0.71f});
    c.enemyAI();
    EXPECT_TRUE(c.checkPlayer);
    EXPECT_FLOAT_EQ(c.theRB->velocity().x, 60 * 0.02f);
    c.enemyAI();
    EXPECT_FLOAT_EQ(c.theRB->velocity().x, 2 * 60 * 0.02f);
}
