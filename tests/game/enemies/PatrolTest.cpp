// A bandit whose hero is out of reach walks between its turn points for as long as it lives, never pausing,
// and always ends a frame facing the way it walks.
#include "BanditFixture.h"

namespace {

struct Walker {
    const char* name;
    std::function<engine::Object&()> object;
    std::function<bool()> facingRight, movingRight;
    std::function<float()> waitCount;
    std::function<float()> left, right;
};

} // namespace

TEST_F(BanditFixture, LongPatrolStaysBetweenTheTurnPointsAndFacesItsWalk) {
    load();
    placeHero({-40, 0.71f}); // far beyond every watch distance
    auto& m = *game::BanditMeleeController::instanceBanditMelee;
    auto& a = *game::BanditAssassinController::instanceBanditAssassin;
    auto& b = *game::BanditBowmanController::instance;
    const Walker walkers[] = {
        {"swordsman", [&]() -> engine::Object& { return m.gameObject(); }, [&] { return m.m_FacingRight; },
         [&] { return m.movingRight; }, [&] { return m.waitCount; },
         [&] { return m.leftPoint->position().x; }, [&] { return m.rightPoint->position().x; }},
        {"assassin", [&]() -> engine::Object& { return a.gameObject(); }, [&] { return a.m_FacingRight; },
         [&] { return a.movingRight; }, [&] { return a.waitCount; },
         [&] { return a.leftPoint->position().x; }, [&] { return a.rightPoint->position().x; }},
        {"bowman", [&]() -> engine::Object& { return b.gameObject(); }, [&] { return b.m_FacingRight; },
         [&] { return b.movingRight; }, [&] { return b.waitCount; },
         [&] { return b.leftPoint->position().x; }, [&] { return b.rightPoint->position().x; }},
    };
    // One frame's travel past a point before the turn.
    constexpr float kOvershoot = 0.1f;
    int turns[3] = {0, 0, 0};
    bool wasMovingRight[3] = {true, true, true};
    for (int frame = 0; frame < 3000; ++frame) {
        frames(1);
        for (int i = 0; i < 3; ++i) {
            const Walker& w = walkers[i];
            SCOPED_TRACE(testing::Message() << w.name << " frame " << frame);
            const float x = w.object().position().x;
            ASSERT_GE(x, w.left() - kOvershoot);
            ASSERT_LE(x, w.right() + kOvershoot);
            ASSERT_EQ(w.facingRight(), w.movingRight());
            ASSERT_LE(w.waitCount(), 0) << "paused";
            if (w.movingRight() != wasMovingRight[i]) ++turns[i];
            wasMovingRight[i] = w.movingRight();
        }
    }
    // 60 s at about 2 units per second over 6 units between the points.
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(turns[i], 15) << walkers[i].name;
}

// The stop at a chase end clears the chase, and the frame's patrol step then runs at once.
TEST_F(BanditFixture, AStopAtAChaseEndPatrolsInTheSameFrame) {
    load();
    auto& m = *game::BanditMeleeController::instanceBanditMelee;
    m.gameObject().setPosition({1, 0.75f});
    m.leftEnd->setPosition({-8, 0});
    m.rightEnd->setPosition({0.5f, 0}); // the enemy is beyond it
    m.leftPoint->setPosition({-3, 0});
    m.rightPoint->setPosition({3, 0});
    placeHero({-2, 0.75f}); // chased: 3 units away, between the ends
    m.checkPlayerMovement = true;
    m.checkPlayer = true;
    m.movingRight = false;
    m.moveCount = 5;
    m.moveSpeed = 3; // a chase alone would leave -3
    m.update();
    EXPECT_FALSE(m.checkPlayer);
    EXPECT_TRUE(m.checkPlayerMovement); // set again by the patrol step
    EXPECT_FLOAT_EQ(m.theRB->velocity().x, -2);
    EXPECT_FLOAT_EQ(m.theRB->velocity().y, 0);
    EXPECT_FLOAT_EQ(m.enemy_Attack_Threshold, 1.5f);
}

// A published hero stays readable after its object has left the world; an enemy must not go on chasing it.
TEST_F(BanditFixture, AnEnemyWhoseHeroHasLeftTheWorldResets) {
    load();
    auto& a = *game::BanditAssassinController::instanceBanditAssassin;
    const engine::Vec2 last = hero().gameObject().position();
    world().destroy(hero().gameObject());
    frames(1);
    ASSERT_FALSE(game::PlayerController::instance.alive());
    // Three units from where the hero stood: a chase, had the hero stayed.
    a.gameObject().setPosition({last.x + 3, last.y});
    a.checkPlayerMovement = true;
    a.checkPlayer = false;
    a.moveCount = 0;
    a.enemyAI();
    EXPECT_FALSE(a.checkPlayer);
    EXPECT_FLOAT_EQ(a.moveCount, 10);
}
