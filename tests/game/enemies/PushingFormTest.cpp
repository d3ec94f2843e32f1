// The pushing form of the patrol steps, on a stand-in with the rock drake's numbers.
#include "PushingPatroller.h"
#include "StandInFixture.h"

class PushingFormTest : public StandInFixture<PushingPatroller> {
  protected:
    void SetUp() override {
        StandInFixture::SetUp();
        load();
        make();
    }
    // The hero at `d` to the right, the enemy at rest and licensed to chase.
    void arrange(float d) { StandInFixture::arrange(0, d); }
};

TEST_F(PushingFormTest, CloseInItPushesItselfFasterEveryFrame) {
    arrange(2);
    p_->enemyAI();
    EXPECT_TRUE(p_->checkPlayer);
    EXPECT_FLOAT_EQ(body_->velocity().x, 60 * 0.02f);
    p_->enemyAI();
    EXPECT_FLOAT_EQ(body_->velocity().x, 2 * 60 * 0.02f);
}

TEST_F(PushingFormTest, PhasesByDistance) {
    arrange(3.5f); // between the negative threshold and the attack distance
    p_->enemyAI();
    EXPECT_FALSE(p_->checkPlayer);
    EXPECT_FLOAT_EQ(p_->waitCount, 0);

    arrange(5); // chased, at the old speed first
    p_->moveSpeed = 4;
    p_->enemyAI();
    EXPECT_TRUE(p_->checkPlayer);
    EXPECT_FLOAT_EQ(body_->velocity().x, 4);
    EXPECT_FLOAT_EQ(p_->moveSpeed, 6);

    arrange(7.5f); // between the ends, beyond the watch distance: the inner reset keeps the patrol time
    p_->enemy_Watch_Threshold = 7;
    p_->enemyAI();
    EXPECT_FLOAT_EQ(p_->moveSpeed, 2);
    EXPECT_FLOAT_EQ(p_->moveCount, 5);
    EXPECT_FALSE(p_->checkPlayerMovement);

    arrange(9); // outside the chase ends: the outer reset refills it
    p_->enemyAI();
    EXPECT_FLOAT_EQ(p_->moveSpeed, 4);
    EXPECT_FLOAT_EQ(p_->moveCount, 10);
}

TEST_F(PushingFormTest, BeyondATurnPointItWalksAtTheOutsideSpeed) {
    placeHero({-40, 0.76f});
    p_->gameObject().setPosition({3.5f, 0.76f});
    p_->movingRight = false;
    p_->m_FacingRight = true;
    p_->waitCount = 1;
    p_->patrolStep();
    EXPECT_FLOAT_EQ(p_->moveSpeed, 7);
    EXPECT_FLOAT_EQ(p_->waitCount, 0);
    EXPECT_FALSE(p_->m_FacingRight);
    EXPECT_FLOAT_EQ(body_->velocity().x, -7);
}
