// Zorkog's fight on the forest fixture's arena: the story, the run left, the web attack, the idle that only
// its own spiders' deaths end, and its death.
#include "ForestFixture.h"

#include "engine/core/Time.h"

class ZorkogTest : public ForestFixture {
  protected:
    void SetUp() override {
        ForestFixture::SetUp();
        loadForest();
        placeHero({-55, 0.71f}); // far from the fight, so the spiders only patrol
        // A plain pointer into the scene just loaded, so it can be taken only after loadForest and
        // holds as long as Zorkog is in that scene.
        z_ = &wakeZorkog();
    }
    // The spawned spiders alive in the scene.
    std::vector<game::PatrolEnemyCore*> spawned() {
        // Spawned spiders are told from the others by type name, since the shared base class alone
        // would not separate them. The cast gives access to dead and TakeDamage, and the dead are
        // left out.
        std::vector<game::PatrolEnemyCore*> out;
        world().forEachObject([&](engine::Object& o) {
            for (const auto& c : o.components()) {
                const std::string t = c->type().name;
                if (t == "SpiderHunterSpawnController" || t == "SpiderWebSpinnerSpawnController")
                    if (auto* p = dynamic_cast<game::PatrolEnemyCore*>(c.get()); p && !p->dead)
                        out.push_back(p);
            }
        });
        return out;
    }
    game::ZorkogController* z_ = nullptr;
};

TEST_F(ZorkogTest, ItHoldsItsPoseUntilTheStoryIsToldThenRunsLeft) {
    auto& storyText = object("Story Zone/Canvas/Panel");
    // Opened by hand, so that finding it closed later shows that the end of the story closed it.
    storyText.setActive(true);
    EXPECT_EQ(z_->currentState, game::ZorkogStates::prep);
    const float x = z_->gameObject().position().x;
    z_->waitForStoryPanel();
    EXPECT_TRUE(z_->zorkogStoryPanel->activeSelf());
    // 17.9 s and then 18.1 s bracket a story of 18 s: the pose still holds at the first and the
    // run has begun by the second.
    seconds(17.9);
    EXPECT_EQ(z_->currentState, game::ZorkogStates::prep);
    EXPECT_FLOAT_EQ(z_->gameObject().position().x, x);
    seconds(0.2);
    EXPECT_EQ(z_->currentState, game::ZorkogStates::run);
    EXPECT_FALSE(z_->zorkogStoryPanel->activeSelf());
    EXPECT_FALSE(z_->theWall.alive());
    EXPECT_FALSE(storyText.activeSelf()) << "the storyteller's words go with the story";
    seconds(1);
    EXPECT_NEAR(z_->gameObject().position().x, x - 3.3f, 0.1); // 1.1 s at 3 a second
}

TEST_F(ZorkogTest, TheStoryEndsWithNoStorytellerLeftInTheScene) {
    world().destroy(object("Story Zone"));
    // A frame for the destruction to take effect before the story starts without its zone.
    frames(1);
    z_->waitForStoryPanel();
    seconds(18.1);
    EXPECT_EQ(z_->currentState, game::ZorkogStates::run);
}

TEST_F(ZorkogTest, RunWebAttackIdleUntilTwoSpawnedDeathsThenRunBack) {
    z_->currentState = game::ZorkogStates::run;
    // 12 units at 3 a second take 4 s; the extra tenth carries it over the end and into the next
    // state.
    seconds(4.1); // from 162 to past the left end at 150
    ASSERT_EQ(z_->currentState, game::ZorkogStates::webattack);
    EXPECT_TRUE(z_->m_FacingRight) << "turned back into the arena";
    EXPECT_GT(z_->gameObject().localScale().x, 0);
    EXPECT_TRUE(z_->moveRight);
    // Together with the 0.4 s below this brackets the end of the web attack. The count is already
    // 2 before the idle starts.
    seconds(7.3);
    EXPECT_EQ(z_->currentState, game::ZorkogStates::webattack);
    EXPECT_EQ(z_->spawnNumber, 2);
    seconds(0.4);
    ASSERT_EQ(z_->currentState, game::ZorkogStates::idle);
    auto pair = spawned();
    ASSERT_EQ(pair.size(), 2u) << "one pair a web attack";

    // A death that is not one of its spiders does not count.
    game::SpiderHunterController::instanceSpiderHunter->TakeDamage(100);
    // A full second, so that a wrongly counted death would have had time to show.
    seconds(1);
    EXPECT_EQ(z_->spawnNumber, 2);
    pair[0]->TakeDamage(100);
    seconds(1);
    EXPECT_EQ(z_->currentState, game::ZorkogStates::idle);
    // Read while Zorkog still stands idle, so a larger x afterwards means that it is running
    // right, as moveRight had set.
    const float x = z_->gameObject().position().x;
    pair[1]->TakeDamage(100);
    seconds(1);
    EXPECT_EQ(z_->currentState, game::ZorkogStates::run);
    EXPECT_GT(z_->gameObject().position().x, x);
}

TEST_F(ZorkogTest, ASpiderDyingDuringTheWebAttackIsNotCounted) {
    z_->currentState = game::ZorkogStates::webattack;
    // Beginning with three shots already counted skips most of the attack, so the pair is there
    // after 1.5 s.
    z_->shotsCounter = 3;
    seconds(1.5);
    auto pair = spawned();
    ASSERT_EQ(pair.size(), 2u);
    // This death falls within the web attack. The count still reads 2 once the idle begins, so the
    // second death brings it to 1 and the idle goes on although both spiders are dead.
    pair[0]->TakeDamage(100);
    seconds(2);
    ASSERT_EQ(z_->currentState, game::ZorkogStates::idle);
    EXPECT_EQ(z_->spawnNumber, 2);
    const float mobs = level().Mobs;
    pair[1]->TakeDamage(100);
    frames(2);
    EXPECT_EQ(z_->spawnNumber, 1);
    EXPECT_EQ(z_->currentState, game::ZorkogStates::idle);
    EXPECT_FLOAT_EQ(level().Mobs, mobs) << "spawned spiders are no mobs of the level";
}

TEST_F(ZorkogTest, DeathSlowsTimeEndsTheFightAndOpensTheDoorOnce) {
    z_->currentState = game::ZorkogStates::run;
    // Set by hand, so that reading false after the death shows a change.
    game::BossActivation::instanceBossActivation->bossActivated = true;
    frames(5);
    const float enemies = level().Enemies;
    // One hit of 100 of either kind leaves it alive; the 25 that follow kill it.
    z_->TakeDamage(100);
    z_->TakeDamageSwordofStars(100);
    EXPECT_FALSE(z_->ZorkogDead);
    // Taken just before the last blow, to show later that the body did not move on.
    const float x = z_->gameObject().position().x;
    z_->TakeDamage(25);
    EXPECT_TRUE(z_->ZorkogDead);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_FLOAT_EQ(level().Enemies, enemies - 1);
    EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
    EXPECT_TRUE(z_->hasSwitched);
    EXPECT_FALSE(z_->objectToSwitch->activeSelf());
    EXPECT_TRUE(z_->switchedObject->activeSelf());
    z_->TakeDamage(10);
    EXPECT_FLOAT_EQ(level().Enemies, enemies - 1) << "hits on the dead are ignored";
    seconds(4.5);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(z_->gameObject().position().x, x) << "it stops where it fell";
    EXPECT_TRUE(z_->gameObject().alive());
}

TEST_F(ZorkogTest, TouchingItHurtsByTwoWhileTheHerosGuardsAllow) {
    health().currentHealth = 100;
    health().invincibleLength = 0.3f;
    const engine::Vec2 at = z_->gameObject().position();
    placeHero({at.x - 1.5f, 0.71f}); // held against it through its knock-back
    // With its body held, the hero cannot be thrown clear by the first hit, so the contact lasts
    // the whole second.
    hero().theRB->setConstraints(true, true, true);
    seconds(1);
    const int lost = 100 - health().currentHealth;
    // The guard lasts 0.3 s, so one second has room for more than one hit; a loss of 4 takes at
    // least two hits of 2. An even loss fits hits of 2 however many there were.
    EXPECT_GE(lost, 2 * 2) << "hurt again once the guard ends";
    EXPECT_EQ(lost % 2, 0);
}
