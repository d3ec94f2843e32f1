// The Filth and Rashguk: their values, the story that starts both, The Filth's cycle and poison ball,
// Rashguk's blows, rage, spear and immunity to the Sword of Stars, and the two deaths, of which only the
// last one opens the gate.
#include <functional>

#include "BanditFixture.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/core/TypeInfo.h"
#include "game/core/SaveKeys.h"
#include "game/enemies/orcs/GoblinKamikazeSpawnController.h"
#include "game/enemies/orcs/PoisonArrowController.h"
#include "game/enemies/orcs/RashgukController.h"
#include "game/enemies/orcs/RashgukSpearController.h"
#include "game/enemies/orcs/TheFilthController.h"

using State = game::TheFilthStates;

class OrcBossesTest : public BanditFixture {
  protected:
    // A hero with health to spare, so that no death slows the clock.
    void loadCamp() {
        game::Saves::setBool(game::SaveKeys::hpUpgradePurchased, true);
        game::Saves::setInt(game::SaveKeys::hpUpgrade, 100);
        load("orc_bosses");
    }
    game::TheFilthController& filth() { return *game::TheFilthController::instanceTheFilth; }
    game::RashgukController& rashguk() { return component<game::RashgukController>("Arena/Rashguk/Body"); }
    engine::Vec2 filthAt() { return filth().theFilth->position(); }
    // The hero wakes The Filth, its story runs out while the hero waits outside the camp, and the fight is
    // on.
    void startFight() {
        placeHero({0, 0.71f});
        frames(2);
        ASSERT_TRUE(game::TheFilthController::instanceTheFilth.alive());
        placeHero({-20, 0.71f});
        frames(2);
        filth().waitForStoryPanel();
        seconds(20.1);
    }
    bool until(State s, double limit) {
        for (int i = 0; i < static_cast<int>(limit / kDt) && filth().currentState != s; ++i)
            frames(1);
        return filth().currentState == s;
    }
    bool gateOpen() {
        return !object("Arena/Closed Gate").activeSelf() && object("Arena/Open Gate").activeSelf();
    }
};

TEST_F(OrcBossesTest, TheStoryStartsBothBossesAndRashgukFirstWalksLeft) {
    loadCamp();
    placeHero({0, 0.71f});
    frames(2);
    EXPECT_FALSE(object("Arena/Rashguk").activeSelf());
    placeHero({-20, 0.71f});
    frames(2);
    filth().waitForStoryPanel();
    EXPECT_TRUE(object("Arena/Story/Canvas/Story Panel").activeSelf());
    seconds(19.9);
    EXPECT_EQ(filth().currentState, State::idle);
    EXPECT_FALSE(filth().activateRashguk);
    seconds(0.2);
    EXPECT_FALSE(object("Arena/Story/Canvas/Story Panel").activeSelf());
    EXPECT_EQ(countNamed("Palisade"), 0);
    EXPECT_EQ(filth().currentState, State::rangedattack1);
    EXPECT_TRUE(filth().activateRashguk);
    ASSERT_TRUE(object("Arena/Rashguk").activeSelf());
    seconds(0.5);
    EXPECT_LT(rashguk().theRB->velocity().x, 0);
    EXPECT_EQ(rashguk().currentHealth, 350);
}

// The first ranged phase where it stands, the goblin it waits for, the strike 3 to the left of the hero and
// the return to the left point; then, with the hero beyond the points, a return with no strike at all.
TEST_F(OrcBossesTest, TheFilthCyclesThroughRangedSpawnAndTeleport) {
    loadCamp();
    startFight();
    auto& b = filth();
    b.activateRashguk = false; // Rashguk stands aside
    const engine::Vec2 right = object("Arena/Right Point").position();
    const engine::Vec2 left = object("Arena/Left Point").position();
    EXPECT_FALSE(b.m_FacingRight);
    seconds(6.8);
    EXPECT_EQ(b.currentState, State::rangedattack1);
    EXPECT_NEAR(filthAt().x, right.x, 0.05f);
    EXPECT_GE(countNamed("Poisonball"), 1);

    ASSERT_TRUE(until(State::spawnattack, 0.5));
    for (int i = 0; i < 120 && game::GoblinKamikazeSpawnController::instanceGoblinKamikaze.empty(); ++i)
        frames(1);
    engine::Handle<game::GoblinKamikazeSpawnController> goblin =
        game::GoblinKamikazeSpawnController::instanceGoblinKamikaze;
    ASSERT_TRUE(goblin.alive());
    EXPECT_GT(goblin->gameObject().position().x, right.x); // behind the boss
    EXPECT_EQ(b.spawnNumber, 1);
    seconds(2);
    EXPECT_EQ(b.currentState, State::spawnattack);

    // The hero between the points, in the air: the boss lands 3 to its left, at its height, facing it.
    placeHero({24, 3});
    goblin->TakeDamage(100);
    EXPECT_EQ(b.spawnNumber, 0);
    ASSERT_TRUE(until(State::teleportattack, 0.1));
    float landedX = 0, landedY = 0;
    for (int i = 0; i < 120 && filthAt().x > right.x - 1; ++i) {
        placeHero({24, 3});
        frames(1);
        landedX = filthAt().x;
        landedY = filthAt().y;
    }
    EXPECT_NEAR(landedX, 21, 0.05f);
    EXPECT_NEAR(landedY, 3, 0.05f);
    EXPECT_TRUE(b.m_FacingRight);
    placeHero({24, 0.71f});
    ASSERT_TRUE(until(State::rangedattack, 3));
    EXPECT_NEAR(filthAt().x, left.x, 0.05f);
    EXPECT_TRUE(b.m_FacingRight);
    EXPECT_TRUE(b.moveRight);
    EXPECT_FLOAT_EQ(b.shotCounter, b.finishShots);

    // The next teleport, with the hero beyond the left point: no strike, straight to the right point with a
    // fresh ranged phase.
    placeHero({left.x - 4, 0.71f});
    ASSERT_TRUE(until(State::spawnattack, 7.5));
    for (int i = 0; i < 120 && (goblin = game::GoblinKamikazeSpawnController::instanceGoblinKamikaze)->dead;
         ++i)
        frames(1);
    ASSERT_TRUE(goblin.alive());
    EXPECT_LT(goblin->gameObject().position().x, left.x); // behind the boss again
    frames(1);                                            // its first frame gives it its health
    goblin->TakeDamage(100);
    ASSERT_TRUE(until(State::teleportattack, 0.1));
    const int before = health().currentHealth;
    ASSERT_TRUE(until(State::rangedattack1, 1));
    EXPECT_NEAR(filthAt().x, right.x, 0.05f);
    EXPECT_FALSE(b.m_FacingRight);
    EXPECT_FALSE(b.moveRight);
    EXPECT_FLOAT_EQ(b.shotCounter, b.finishShots);
    EXPECT_GE(health().currentHealth, before - 2); // at most a poison tick
}

// Each boss's values as the fight begins.
TEST_F(OrcBossesTest, BothBossesStartWithTheirValues) {
    loadCamp();
    startFight();
    const auto& b = filth();
    EXPECT_FLOAT_EQ(b.finishShots, 7);
    EXPECT_FLOAT_EQ(b.currentHealthTheFilth, 250);
    EXPECT_EQ(b.attackDamageTheFilth, 4);

    const auto& r = rashguk();
    const game::PatrolValues& v = r.values();
    EXPECT_EQ(v.variant, game::PatrolVariant::Pushing);
    EXPECT_FLOAT_EQ(v.moveSpeed, 4);
    EXPECT_FLOAT_EQ(r.moveTime, 10);
    EXPECT_FLOAT_EQ(r.waitTime, 0.5f);
    EXPECT_FLOAT_EQ(r.enemy_Watch_Threshold, 12);
    EXPECT_FLOAT_EQ(v.thresholds.attack, 2);
    EXPECT_FLOAT_EQ(v.thresholds.negative, 1.5f);
    EXPECT_FLOAT_EQ(v.turnThreshold, 2);
    EXPECT_EQ(r.maxHealth, 350);
    EXPECT_FLOAT_EQ(r.invincibleLength, 0);
    EXPECT_FLOAT_EQ(r.knockBackLength, 0.15f);
    EXPECT_FLOAT_EQ(r.knockBackForce, 0.7f);
    EXPECT_FLOAT_EQ(r.waitToDisable, 3.4f);
    EXPECT_FLOAT_EQ(v.speeds.reset, 4);
    EXPECT_FLOAT_EQ(v.speeds.chase, 5);
    EXPECT_FLOAT_EQ(v.speeds.outside, 6);
    EXPECT_FLOAT_EQ(v.speeds.inner, 4);
    EXPECT_EQ(r.attackDamageRashguk, 4);
    EXPECT_FLOAT_EQ(r.attackRangeRashguk, 1);
    EXPECT_TRUE(r.checkRashgukRageAttack);
    EXPECT_FALSE(r.checkRageMoveSpeed);
}

// Close in, Rashguk shoves himself toward his facing side a little more every step, but not while his rage
// holds him; in the rage he stands where he is even with the hero in chase range.
TEST_F(OrcBossesTest, RashguksRageHoldsHimStill) {
    loadCamp();
    startFight();
    filth().activateRashguk = false;
    auto& r = rashguk();
    r.face(true);
    r.checkPlayerMovement = true;
    r.theRB->setVelocity({0, 0});
    placeHero({r.x() + 1, 0.71f});
    r.enemyAI();
    EXPECT_TRUE(r.checkPlayer);
    EXPECT_FLOAT_EQ(r.theRB->velocity().x, 60 * 0.02f);
    r.activateRageMoveSpeed();
    r.enemyAI();
    EXPECT_FLOAT_EQ(r.theRB->velocity().x, 60 * 0.02f) << "the rage adds no push";
    r.deactivateRageMoveSpeed();
    r.enemyAI();
    EXPECT_FLOAT_EQ(r.theRB->velocity().x, 2 * 60 * 0.02f);

    // The hero 6 to his left, well within his chase: held by the rage he does not move.
    r.theRB->setVelocity({0, 0});
    placeHero({r.x() - 6, 0.71f});
    filth().activateRashguk = true;
    r.activateRageMoveSpeed();
    frames(2); // the speed the last step left still carries him one step
    const float held = r.x();
    seconds(1);
    EXPECT_FLOAT_EQ(r.moveSpeed, 0);
    EXPECT_NEAR(r.x(), held, 0.05f);
    r.deactivateRageMoveSpeed();
    seconds(1);
    EXPECT_LT(r.x(), held - 2) << "free again, he runs at the hero";
}

// The Filth's poison ball is the goblin archer's arrow in another shape: it leaves a poison cloud on the
// hero, and the cloud does the harm.
TEST_F(OrcBossesTest, TheFilthsPoisonBallLeavesAPoisonCloudOnTheHero) {
    loadCamp();
    placeHero({-20, 0.71f});
    hero().stopInput = true;
    frames(1);
    const engine::Handle<engine::Object> ball =
        world().instantiate(component<game::TheFilthController>("Arena/The Filth").poisonball, {-17, 1},
                            90); // up axis toward -x
    EXPECT_TRUE(ball->getComponent<game::PoisonArrowController>().alive());
    const int before = health().currentHealth;
    seconds(0.5);
    EXPECT_FALSE(ball.alive());
    EXPECT_EQ(countNamed("Poison Cloud"), 1);
    EXPECT_EQ(health().currentHealth, before - 2);
}

TEST_F(OrcBossesTest, RashguksFirstBlowLeavesTheHeroOpenToTheSecondForTwoSeconds) {
    loadCamp();
    startFight();
    filth().activateRashguk = false; // Rashguk stands still for the blows
    auto& r = rashguk();
    health().invincibleLength = 1;
    const int before = health().currentHealth;
    placeHero(r.attackPointRashguk0->position());
    r.OrcChampionAttack0();
    EXPECT_FLOAT_EQ(health().invincibleLength, 0);
    placeHero(r.attackPointRashguk1->position());
    r.OrcChampionAttack1();
    EXPECT_EQ(health().currentHealth, before - 8);
    seconds(1.9);
    EXPECT_FLOAT_EQ(health().invincibleLength, 0);
    seconds(0.2);
    EXPECT_FLOAT_EQ(health().invincibleLength, 1);
}

// Thrown facing left it flies left, mirrored, through the hero (hurting once per entry) and on for 4 s.
TEST_F(OrcBossesTest, ASpearFliesTheWayRashgukFacesThroughTheHero) {
    loadCamp();
    startFight();
    filth().activateRashguk = false;
    auto& r = rashguk();
    r.face(false);
    const engine::Vec2 from = r.spearGun->position();
    placeHero({from.x - 3, 0.71f});
    const int before = health().currentHealth;
    r.ShootSpear();
    frames(1);
    auto spears = world().findObjectsOfType<game::RashgukSpearController>();
    ASSERT_EQ(spears.size(), 1u);
    auto spear = spears.front();
    EXPECT_FALSE(spear->spearMoveRight);
    EXPECT_TRUE(spear->theSR->flipX);
    seconds(1);
    EXPECT_LT(spear->gameObject().position().x, from.x - 5);
    EXPECT_EQ(health().currentHealth, before - r.spearAttackDamageRashguk);
    seconds(2.8);
    EXPECT_TRUE(spear.alive());
    seconds(0.3);
    EXPECT_FALSE(spear.alive());
}

TEST_F(OrcBossesTest, TheSwordOfStarsNeitherStunsRashgukNorIsReadByIt) {
    const auto& type = game::RashgukController::staticType();
    for (const char* field : {"swordofStars1", "swordofStars3", "stunCheck", "takeHitPoint"})
        EXPECT_EQ(type.field(field), nullptr) << field;
    for (const char* field : {"RashgukDead", "enemy_Negative_Threshold", "checkRashgukAttack"})
        EXPECT_NE(type.field(field), nullptr) << field;

    game::Saves::setBool(game::SaveKeys::swordOfStars[2], true);
    loadCamp();
    startFight();
    auto& r = rashguk();
    r.TakeDamageSwordofStars(10);
    EXPECT_EQ(r.currentHealth, 340);
    EXPECT_FLOAT_EQ(shakeTimer(), 0.2f);
    EXPECT_FALSE(r.theRB->positionXFrozen());
    EXPECT_TRUE(r.anim->enabled());
    EXPECT_GT(r.knockBackCounter, 0);
}

// Either boss may fall first; only the death that leaves no objective opens the gate and stops the music,
// and only The Filth's own death ends the boss fight's flag.
struct DeathOrderCase {
    bool filthFirst;
    float otherObjectives;
};

TEST_F(OrcBossesTest, OnlyTheLastDeathOpensTheGate) {
    for (const DeathOrderCase c :
         {DeathOrderCase{true, 0}, DeathOrderCase{false, 0}, DeathOrderCase{true, 1}}) {
        SCOPED_TRACE(testing::Message()
                     << "filth first " << c.filthFirst << ", others " << c.otherObjectives);
        restart();
        loadCamp();
        level().Enemies += c.otherObjectives;
        startFight();
        auto& b = filth();
        const auto r = object("Arena/Rashguk/Body").getComponent<game::RashgukController>();
        const std::function<void()> killFilth = [&] { b.TakeDamage(250); };
        const std::function<void()> killRashguk = [&] { r->TakeDamage(350); };
        const int killsBefore = level().enemiesKilledInLevel;

        (c.filthFirst ? killFilth : killRashguk)();
        EXPECT_FLOAT_EQ(level().Enemies, 1 + c.otherObjectives);
        EXPECT_FALSE(gateOpen());
        EXPECT_EQ(game::BossActivation::instanceBossActivation->bossActivated, !c.filthFirst);
        EXPECT_TRUE(playing(17));
        seconds(5);
        // Five seconds, four of them slowed to a quarter: two seconds of his 3.4 have passed.
        if (!c.filthFirst) {
            EXPECT_TRUE(r.alive()) << "removed before his 3.4 s";
        }

        (c.filthFirst ? killRashguk : killFilth)();
        EXPECT_FLOAT_EQ(level().Enemies, c.otherObjectives);
        EXPECT_EQ(level().enemiesKilledInLevel, killsBefore + 2);
        EXPECT_EQ(gateOpen(), c.otherObjectives <= 0);
        EXPECT_EQ(playing(17), c.otherObjectives > 0);
        EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
        EXPECT_FLOAT_EQ(level().Mobs, 0);

        // The Filth falls and stays; Rashguk is removed 3.4 scaled seconds after his death.
        EXPECT_FLOAT_EQ(b.theRBFilth->gravityScale(), 5);
        seconds(9);
        EXPECT_TRUE(b.gameObject().alive());
        EXPECT_TRUE(b.TheFilthDead);
        EXPECT_FALSE(r.alive());
        b.TakeDamage(10); // ignored
        EXPECT_FLOAT_EQ(b.currentHealthTheFilth, 0);
    }
}
