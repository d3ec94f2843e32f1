// The drakes: their values, their breath and its balls, the rock drake's push and burning hide, and the
// region's collision rules.
#include <map>
#include <numeric>

#include "DrakeFixture.h"
#include "game/enemies/drakes/FireDrakeController.h"
#include "game/enemies/drakes/IceDrakeController.h"
#include "game/enemies/drakes/RockDrakeController.h"

using game::FireDrakeController;
using game::IceDrakeController;
using game::PatrolEnemyCore;
using game::RockDrakeController;

class DrakeTest : public DrakeFixture {
  protected:
    void SetUp() override {
        DrakeFixture::SetUp();
        load("drakes");
    }
    PatrolEnemyCore& drake(const std::string& root) { return component<PatrolEnemyCore>(root + "/Body"); }
    FireDrakeController& fire() { return *FireDrakeController::instanceFireDrake; }
    IceDrakeController& ice() { return *IceDrakeController::instanceIceDrake; }
    RockDrakeController& rock() { return *RockDrakeController::instanceRockDrake; }
    engine::Prefab ball(const std::string& name) {
        std::string err;
        engine::Prefab p = host_->content().prefab(name, err);
        EXPECT_TRUE(err.empty()) << err;
        return p;
    }
    // A ball placed just left of the hero, flying right into it.
    void shootAtHero(const std::string& name) {
        placeHero({0, 0.71f});
        health().invincibleCounter = 0;
        world().instantiate(ball(name), {-0.8f, 0.71f}, -90);
        seconds(0.2);
    }
    engine::Object* find(const std::string& name) {
        engine::Object* found = nullptr;
        world().forEachObject([&](engine::Object& o) {
            if (o.name == name && o.alive()) found = &o;
        });
        return found;
    }
};

TEST_F(DrakeTest, TheValuesOfTheThreeDrakes) {
    struct Row {
        const char* root;
        const char* word;
        bool pushing;
        float watch, attack, negative, knockBackLength, knockBackForce;
        int health;
    };
    const Row rows[] = {
        {"Fire Drake", "FireDrake", false, 20, 17, 0, 0.1f, 1, 10},
        {"Ice Drake", "IceDrake", false, 20, 17, 0, 0.001f, 1, 10},
        {"Rock Drake", "RockDrake", true, 10, 4, 3, 0.1f, 2, 15},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.root);
        PatrolEnemyCore& d = drake(r.root);
        const std::string word = r.word;
        std::string lower = word;
        lower[0] = static_cast<char>(std::tolower(lower[0]));
        for (const std::string& name :
             {"moveSpeed" + word, "theRB" + word, lower + "Dead", "enemy" + word, "check" + word + "Attack",
              "maxHealth" + word, std::string("takeHitPoint"), std::string("swordofStars3"),
              std::string("waitToDisable")})
            EXPECT_NE(d.type().field(name), nullptr) << name;
        EXPECT_EQ(d.type().field("enemy_Negative_Threshold") != nullptr, r.pushing);
        EXPECT_EQ(d.values().variant, r.pushing ? game::PatrolVariant::Pushing : game::PatrolVariant::Ranged);
        EXPECT_FLOAT_EQ(d.enemy_Watch_Threshold, r.watch);
        EXPECT_FLOAT_EQ(d.enemy_Attack_Threshold, r.attack);
        if (r.pushing) {
            EXPECT_FLOAT_EQ(d.enemy_Negative_Threshold, r.negative);
        }
        EXPECT_FLOAT_EQ(d.knockBackLength, r.knockBackLength);
        EXPECT_FLOAT_EQ(d.knockBackForce, r.knockBackForce);
        EXPECT_EQ(d.maxHealth, r.health);
        EXPECT_EQ(d.currentHealth, r.health);
        EXPECT_FLOAT_EQ(d.moveTime, 10);
        EXPECT_FLOAT_EQ(d.waitTime, 0.5f);
        EXPECT_FLOAT_EQ(d.waitToDisable, 3.4f);
    }
}

TEST_F(DrakeTest, ABreathFliesAlongTheMouthForEitherFacing) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        auto& f = fire();
        if (f.m_FacingRight != right) f.Flip();
        f.ShootFireball();
        engine::Object* ball = find("Fireball");
        ASSERT_TRUE(ball);
        const engine::Vec2 start = ball->position();
        EXPECT_NEAR(start.x, f.fireballGun->position().x, 0.01f);
        frames(10);
        const engine::Vec2 now = ball->position();
        EXPECT_NEAR(now.y, start.y, 0.01f);
        EXPECT_NEAR(now.x - start.x, (right ? 1 : -1) * 7 * 10 * kDt, 0.05f);
        world().destroy(*ball);
        frames(1);
    }
}

// Where each ball ends: on the open hero (hurt), on the ground, at the end of its life, at the hero's death.
TEST_F(DrakeTest, ABallBurstsOnTheHeroOrTheGroundAndVanishesAtTheEndOfItsLifeOrTheHeros) {
    struct Case {
        const char* name;
        const char* ball;
        bool onHero, onGround, heroDies;
        int hurt;
        bool burst;
        double seconds;
    };
    const Case cases[] = {
        {"fireball on the hero", "fireball", true, false, false, 2, true, 0.2},
        {"iceball on the hero", "iceball", true, false, false, 3, true, 0.2},
        {"on the ground", "fireball", false, true, false, 0, true, 0.1},
        {"end of life", "iceball", false, false, false, 0, false, 5.1},
        {"the hero dies", "fireball", false, false, true, 0, false, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        load("drakes");
        fire().attackDamageFireDrake = 2;
        ice().attackDamageIceDrake = 3;
        placeHero({0, 0.71f});
        const int full = health().currentHealth;
        // Level with the hero's middle, flying right; up in the air away from everything unless aimed.
        const engine::Vec2 at = c.onHero     ? engine::Vec2{-0.8f, 0.71f}
                                : c.onGround ? engine::Vec2{-20, 0.1f}
                                             : engine::Vec2{-20, 8};
        world().instantiate(ball(c.ball), at, -90);
        if (c.heroDies) health().deathCheck = true;
        const std::string name = c.ball == std::string("fireball") ? "Fireball" : "Iceball";
        seconds(c.seconds);
        EXPECT_FALSE(find(name));
        EXPECT_EQ(find(name + " Burst") != nullptr, c.burst);
        EXPECT_EQ(health().currentHealth, full - c.hurt);
    }
}

// A ball takes the last published value of its kind, even of a drake already gone; with none of its kind
// ever made in the run it only bursts.
TEST_F(DrakeTest, ABallDealsTheDamageOfTheLastDrakeOfItsKindOrNoneIfThereNeverWasOne) {
    fire().attackDamageFireDrake = 4;
    world().destroy(object("Fire Drake"));
    frames(2);
    ASSERT_FALSE(FireDrakeController::instanceFireDrake.alive());
    int before = health().currentHealth;
    shootAtHero("fireball");
    EXPECT_EQ(health().currentHealth, before - 4);

    IceDrakeController::instanceIceDrake.reset(); // as in a run that never made one
    before = health().currentHealth;
    shootAtHero("iceball");
    EXPECT_EQ(health().currentHealth, before);
    EXPECT_FALSE(find("Iceball"));
    EXPECT_TRUE(find("Iceball Burst"));
}

TEST_F(DrakeTest, TheRockDrakePushesItselfCloseInAndBurnsAHeroAgainstIt) {
    auto& r = rock();
    placeHero({-28, 0.71f});
    r.checkPlayerMovement = true;
    r.theRB->setVelocity({0, 0});
    r.enemyAI();
    EXPECT_TRUE(r.checkPlayer);
    EXPECT_FLOAT_EQ(r.theRB->velocity().x, 60 * kDt);
    r.enemyAI();
    EXPECT_FLOAT_EQ(r.theRB->velocity().x, 2 * 60 * kDt);

    // Against its body the hero loses one health whenever its own invulnerability allows.
    placeHero({-30 + 1.25f, 0.71f});
    const int full = health().currentHealth;
    seconds(0.1);
    EXPECT_EQ(health().currentHealth, full - 1);
    health().invincibleCounter = 0;
    frames(1);
    EXPECT_EQ(health().currentHealth, full - 2);

    // Dead, it no longer burns.
    r.TakeDamage(100);
    ASSERT_TRUE(r.dead);
    const int left = health().currentHealth;
    for (int i = 0; i < 5; ++i) {
        health().invincibleCounter = 0;
        placeHero({r.gameObject().position().x + 1.25f, 0.71f});
        frames(1);
    }
    EXPECT_EQ(health().currentHealth, left);
}

TEST_F(DrakeTest, TheRockDrakeStrikesAndSpeaks) {
    auto& r = rock();
    placeHero(r.attackPointRockDrake->position());
    frames(1);
    health().invincibleCounter = 0;
    const int before = health().currentHealth;
    r.RockDrakeAttack();
    EXPECT_EQ(health().currentHealth, before - 2);
    r.rockDrakeGroanSFX();
    r.rockDrakeDyingSFX();
    r.rockDrakeFootstepsSFX();
    EXPECT_EQ(played(28), 1);
    EXPECT_EQ(played(27), 1);
    EXPECT_GE(played(1), 1);
}

// Drakes of the region pass through each other once they touch, through the published instances (the fire
// drake's rule for the ice drake, the rock drake's for the other two); with nobody published, they bump.
TEST_F(DrakeTest, PublishedDrakesWalkThroughEachOther) {
    struct Pair {
        const char *left, *right;
    };
    const Pair pairs[] = {
        {"Fire Drake", "Ice Drake"}, {"Rock Drake", "Fire Drake"}, {"Rock Drake", "Ice Drake"}};
    for (const Pair& pair : pairs)
        for (bool published : {true, false}) {
            SCOPED_TRACE(std::string(pair.left) + " and " + pair.right +
                         (published ? "" : ", none published"));
            restart();
            load("drakes");
            placeHero({-55, 0.71f});
            PatrolEnemyCore& a = drake(pair.left);
            PatrolEnemyCore& b = drake(pair.right);
            a.gameObject().setPosition({6, 0.7f});
            b.gameObject().setPosition({14, 0.7f});
            for (PatrolEnemyCore* d : {&a, &b}) {
                d->leftPoint->setPosition({2, 0});
                d->rightPoint->setPosition({18, 0});
                d->leftEnd->setPosition({-60, 0});
                d->rightEnd->setPosition({-58, 0});
            }
            b.movingRight = false;
            b.Flip();
            if (!published) {
                FireDrakeController::instanceFireDrake.reset();
                IceDrakeController::instanceIceDrake.reset();
                RockDrakeController::instanceRockDrake.reset();
            }
            bool crossed = false;
            for (int i = 0; i < 200 && !crossed; ++i) {
                frames(1);
                crossed = a.gameObject().position().x > b.gameObject().position().x;
            }
            EXPECT_EQ(crossed, published);
        }
}

// With the hero out of reach the rock drake walks as the shared steps make it: always on, at 4 right and 4
// left while the hero is outside its chase ends, at 4 right and 2 left while the hero is between them beyond
// its watch distance (the inner reset's speed, which the second AI step of a right walk turns back into the
// outer one); its patrol time never runs out, so it never stops to wait.
TEST_F(DrakeTest, TheRockDrakesPatrolWithTheHeroOutOfReach) {
    struct Case {
        const char* name;
        float heroX;
        float right, left;
    };
    const Case cases[] = {{"hero outside the chase ends", 50, 4, 4},
                          {"hero between the ends, far", -5, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        load("drakes");
        auto& r = rock();
        r.leftEnd->setPosition({-60, 0});
        r.rightEnd->setPosition({0, 0});
        placeHero({c.heroX, 0.71f});
        std::map<float, int> speeds; // between the turn points
        int stops = 0;
        float lowest = 0, highest = -100;
        for (int i = 0; i < static_cast<int>(30 / kDt); ++i) {
            frames(1);
            const float x = r.gameObject().position().x, v = r.theRB->velocity().x;
            lowest = std::min(lowest, x);
            highest = std::max(highest, x);
            stops += v == 0;
            if (x > r.leftPoint->position().x && x < r.rightPoint->position().x) speeds[v]++;
        }
        EXPECT_EQ(stops, 0);
        EXPECT_GT(speeds[c.right], 0);
        EXPECT_GT(speeds[-c.left], 0);
        EXPECT_EQ(
            speeds[c.right] + speeds[-c.left],
            std::accumulate(speeds.begin(), speeds.end(), 0, [](int n, auto& kv) { return n + kv.second; }));
        EXPECT_GT(lowest, -34.5f);
        EXPECT_LT(highest, -25.5f);
    }
}

// Within its attack distance the fire drake holds its attacking flag and breathes; once the hero is dead it
// resets and patrols again.
TEST_F(DrakeTest, TheFireDrakeBreathesAtAHeroInReachUntilTheHeroIsDead) {
    auto& f = fire();
    placeHero({14, 0.71f});
    health().currentHealth = 1000;
    bool breathed = false;
    for (int i = 0; i < static_cast<int>(3 / kDt); ++i) {
        frames(1);
        breathed = breathed || find("Fireball");
    }
    EXPECT_TRUE(f.checkAttack);
    EXPECT_FALSE(f.m_FacingRight);
    EXPECT_TRUE(breathed);
    EXPECT_GE(played(29), 1);

    health().deathCheck = true;
    frames(2);
    EXPECT_FALSE(f.checkAttack);
    EXPECT_FALSE(find("Fireball"));
}
