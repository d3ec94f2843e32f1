// The castle king: his states one after another with what each leaves behind, his darkness, the mage
// figure's sacrifice and death, and his defeat through the storyteller's rescue to the end panel.
#include "CastleFixture.h"
#include "engine/anim/SpriteRenderer.h"
#include "engine/ui/Image.h"

using State = game::AtraKingStates;

class AtraKingTest : public CastleFixture {
  protected:
    void SetUp() override {
        CastleFixture::SetUp();
        loadAs("castle_king", "Chapter 9");
    }
    game::AtraKingController& king() { return *game::AtraKingController::instanceAtraKing; }
    engine::Vec2 kingAt() { return king().theAtraKing->position(); }
    engine::Vec2 at(const std::string& path) { return object(path).position(); }
    float distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).length(); }
    // The hero wakes the king, opens his story panel and waits behind the wall.
    void wake() {
        placeHero(at("Arena/Boss Activation"));
        frames(2);
        ASSERT_TRUE(game::AtraKingController::instanceAtraKing.alive());
        placeHero(at("Arena/Boss Arrival"));
        frames(2);
        placeHero({-8, 0.71f});
        frames(1);
    }
    // Wakes him and skips to the state, as the darkness that starts each cycle would.
    void fightFrom(State s) {
        wake();
        seconds(25.1);
        king().currentState = s;
    }
    bool until(State s, double limit) {
        for (int i = 0; i < static_cast<int>(limit / kDt); ++i) {
            if (king().currentState == s) return true;
            frames(1);
        }
        return king().currentState == s;
    }
    game::AtraMageFigureController* figure() {
        auto all = world().findObjectsOfType<game::AtraMageFigureController>();
        return all.empty() ? nullptr : all.front().get();
    }
    bool darkShown() { return object("Arena/Dark Screen/Dark Screen").activeSelf(); }
    float darkAlpha() { return component<engine::Image>("Arena/Dark Screen/Dark Screen").color.a; }
};

TEST_F(AtraKingTest, EachStateHasItsEntryItsExitAndItsNextState) {
    wake();
    auto& k = king();
    EXPECT_FALSE(k.m_FacingRight); // the first frame turns him toward the hall
    EXPECT_TRUE(object("Arena/Story/Canvas/Story Panel").activeSelf());

    // idle -> getdownthrone: 25 s of story panel; then the wall goes.
    seconds(24.8);
    EXPECT_EQ(k.currentState, State::idle);
    ASSERT_TRUE(until(State::getdownthrone, 0.4));
    EXPECT_FALSE(object("Arena/Story/Canvas/Story Panel").activeSelf());
    EXPECT_EQ(world().findPath("Arena/Arena Wall"), nullptr);

    // getdownthrone -> calldarkness: at the middle of the hall.
    ASSERT_TRUE(until(State::calldarkness, 10));
    EXPECT_LT(distance(kingAt(), at("Arena/Mid Point")), 0.1f);

    // calldarkness -> meleeattack: 3 s after the first darkness, with the overlay going black.
    frames(5);
    EXPECT_TRUE(darkShown());
    seconds(2.7);
    EXPECT_EQ(k.currentState, State::calldarkness);
    ASSERT_TRUE(until(State::meleeattack, 0.4));

    // meleeattack -> groundattack: four dashes, ending at the right point facing left.
    const int dashSounds = played(36);
    ASSERT_TRUE(until(State::groundattack, 10));
    EXPECT_EQ(played(36) - dashSounds, 4);
    EXPECT_EQ(k.meleeAttackCounter, 4);
    EXPECT_LT(distance(kingAt(), at("Arena/Right Point")), 0.1f);
    EXPECT_FALSE(k.m_FacingRight);
    EXPECT_FALSE(k.moveRight);
    EXPECT_TRUE(k.checkGroundAttack);

    // groundattack -> rangedattack: both slabs raised, held 5 s.
    ASSERT_TRUE(until(State::rangedattack, 12));
    EXPECT_LT(distance(at("Arena/Ground Left"), at("Arena/Ground Left Point")), 0.1f);
    EXPECT_LT(distance(at("Arena/Ground Right"), at("Arena/Ground Right Point")), 0.1f);
    EXPECT_FALSE(k.checkGroundAttack);
    EXPECT_FLOAT_EQ(k.rangedAttackCounter, 0);

    // rangedattack -> sacrificesummon: the third darkball; the slabs sink back meanwhile.
    ASSERT_TRUE(until(State::sacrificesummon, 10));
    EXPECT_FLOAT_EQ(k.rangedAttackCounter, 3);

    // sacrificesummon -> calldarkness: 3 s after the figure's sacrifice, which leaves 425 as it is.
    const float health = k.currentHealthAtraKing;
    for (int i = 0; i < 300 && !figure(); ++i)
        frames(1);
    ASSERT_NE(figure(), nullptr);
    const float spawnX = figure()->theAtraMageFigure->position().x;
    for (int i = 0; i < 1000 && !figure()->AtraMageFigureDead; ++i)
        frames(1);
    ASSERT_TRUE(figure()->AtraMageFigureDead);
    EXPECT_GE(figure()->theAtraMageFigure->position().x, figure()->sacrificePoint->position().x);
    EXPECT_GT(figure()->sacrificePoint->position().x, spawnX);
    EXPECT_FLOAT_EQ(k.currentHealthAtraKing, health);
    EXPECT_LT(distance(at("Arena/Ground Left"), at("Arena/Ground Left Start")), 0.1f);
    seconds(2.9);
    EXPECT_EQ(k.currentState, State::sacrificesummon);
    ASSERT_TRUE(until(State::calldarkness, 0.2));
}

TEST_F(AtraKingTest, AProtectedHeroOrAPausedGameHoldsHimInTheDark) {
    fightFrom(State::calldarkness);
    health().ultimateCounter = 10;
    seconds(4);
    EXPECT_EQ(king().currentState, State::calldarkness);
    EXPECT_FALSE(darkShown());

    // Paused, no darkness starts at all: none would wait out the pause to fire with the others.
    health().ultimateCounter = 0;
    engine::Time::setTimeScale(0);
    const size_t routines = world().routineCount();
    frames(100);
    EXPECT_EQ(world().routineCount(), routines);
    engine::Time::setTimeScale(1);
    seconds(3.1);
    EXPECT_EQ(king().currentState, State::meleeattack);
}

TEST_F(AtraKingTest, OnlyADashHurtsToTheTouch) {
    fightFrom(State::rangedattack);
    health().invincibleLength = 0;
    const int full = health().currentHealth;
    placeHero(kingAt());
    frames(3);
    EXPECT_EQ(health().currentHealth, full);
    placeHero({-8, 0.71f});
    king().currentState = State::meleeattack;
    frames(3);
    placeHero(kingAt());
    frames(2);
    EXPECT_EQ(health().currentHealth, full - 5);
}

TEST_F(AtraKingTest, ASacrificeRaisesHisHealthAndNeverLowersIt) {
    fightFrom(State::sacrificesummon);
    struct Row {
        float before, after;
    };
    for (Row r : {Row{300, 375}, Row{349, 424}, Row{350, 400}, Row{390, 400}, Row{425, 425}, Row{500, 500}}) {
        king().currentHealthAtraKing = r.before;
        king().spawnSacrifice();
        frames(1);
        game::AtraMageFigureController* f = figure();
        ASSERT_NE(f, nullptr);
        f->sacrificeAtraMageFigure();
        EXPECT_FLOAT_EQ(king().currentHealthAtraKing, r.after) << "from " << r.before;
        world().destroy(f->gameObject().parent() ? *f->gameObject().parent() : f->gameObject());
        frames(1);
    }
}

TEST_F(AtraKingTest, AFigureCutDownHealsNothingAndDarknessFollows) {
    fightFrom(State::sacrificesummon);
    ASSERT_TRUE(until(State::sacrificesummon, 0.1));
    for (int i = 0; i < 300 && !figure(); ++i)
        frames(1);
    ASSERT_NE(figure(), nullptr);
    const int falls = played(38);
    figure()->TakeDamage(50);
    EXPECT_TRUE(figure()->AtraMageFigureDead);
    EXPECT_EQ(played(38), falls + 1);
    EXPECT_FLOAT_EQ(king().currentHealthAtraKing, 425);
    EXPECT_FLOAT_EQ(level().Mobs, 0);
    seconds(3.1);
    EXPECT_EQ(king().currentState, State::calldarkness);
    seconds(0.5);
    EXPECT_EQ(figure(), nullptr); // removed 3.4 s after its end
}

TEST_F(AtraKingTest, HisDefeatSendsTheStorytellerWhoEndsTheLevel) {
    fightFrom(State::meleeattack);
    auto& k = king();
    k.meleeAttackCounter = 4; // the dashes done
    frames(10);
    ASSERT_EQ(k.currentState, State::groundattack);
    k.TakeDamage(25); // no shake during the ground attack
    EXPECT_FLOAT_EQ(shakeTimer(), 0);
    // A dash's sound and the slabs' still going at the killing blow.
    for (int sound : {36, 39})
        game::AudioManager::instanceAudioManager->soundEffects.at(sound)->play();
    ASSERT_TRUE(playing(36) && playing(39));
    k.TakeDamageSwordofStars(400);
    EXPECT_TRUE(k.AtraKingDead);
    EXPECT_FLOAT_EQ(level().Enemies, 0);
    EXPECT_FALSE(game::BossActivation::instanceBossActivation->bossActivated);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_FALSE(playing(18));
    EXPECT_FALSE(playing(36));
    EXPECT_FALSE(playing(39));
    frames(1);
    EXPECT_EQ(world().findPath("Arena/Ground Left"), nullptr);
    EXPECT_EQ(world().findPath("Arena/Ground Right"), nullptr);
    k.TakeDamage(10); // ignored
    EXPECT_FLOAT_EQ(k.currentHealthAtraKing, 0);

    // Scaled time from the death: the cargo at 4 s, twelve stones at 12.3 s, the rescue at 16.3 s.
    auto scaled = [&](double s) {
        for (double t = 0; t < s - 1e-6; t += kDt * engine::Time::timeScale())
            frames(1);
    };
    scaled(3.9);
    EXPECT_FALSE(object("Arena/Cargo").activeSelf());
    seconds(0.2);
    EXPECT_TRUE(object("Arena/Cargo").activeSelf());
    seconds(8.2);
    EXPECT_EQ(countNamed("Broken Stone"), 12);
    auto& teller = *game::StoryTellerController::instanceStoryTeller;
    EXPECT_FALSE(teller.storyTellerRescue);
    seconds(4.1);
    EXPECT_TRUE(teller.storyTellerRescue);

    // It flies down, lands, speaks 25 s, teleports the hero and the cargo away and ends the level.
    for (int i = 0; i < 1500 && !teller.finishLastChapter; ++i)
        frames(1);
    ASSERT_TRUE(teller.finishLastChapter);
    EXPECT_GT(played(19), 0);
    seconds(28.5);
    EXPECT_TRUE(hero().stopInput);
    EXPECT_FALSE(object("Arena/Cargo").activeSelf());
    seconds(3);
    EXPECT_TRUE(object("Level Managers/Level HUD/Canvas/Level End Panel").activeSelf());
}

TEST_F(AtraKingTest, HisDefeatRaisesAsManyStonesAsBothListsHold) {
    const struct { size_t points, stones, want; } rows[] = {{5, 12, 5}, {12, 3, 3}, {0, 12, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.points << " points, " << r.stones << " stones");
        restart();
        fightFrom(State::rangedattack);
        king().bsPoints.resize(r.points);
        king().brokenStones.resize(r.stones);
        king().TakeDamage(500);
        ASSERT_TRUE(king().AtraKingDead);
        seconds(16); // four real seconds at a quarter speed, then the stones at 12.3 s of scaled time
        EXPECT_EQ(countNamed("Broken Stone"), static_cast<int>(r.want));
        seconds(4.5); // and the rescue comes all the same
        EXPECT_TRUE(game::StoryTellerController::instanceStoryTeller->storyTellerRescue);
    }
}

// ---- the castle's lever and doors answer only in the castle ----

class CastlePropsTest : public CastleFixture {
  protected:
    void strikeLever() {
        placeHero(object("Lever").position() + engine::Vec2{-0.8f, 0.3f});
        frames(2);
        hero().attack1Button();
        frames(40);
    }
    void touchCheckpoint() {
        placeHero(object("Checkpoint").position() + engine::Vec2{0, 0.3f});
        frames(3);
        placeHero({-50, 0.71f});
        frames(60);
    }
    float doorY(int i) { return object("Stone Doors/Door " + std::to_string(i)).position().y; }
};

TEST_F(CastlePropsTest, InTheCastleTheLeverShowsItsObjectForTenSeconds) {
    loadAs("castle_king", "Chapter 9");
    const int clicks = played(22);
    strikeLever();
    auto& lever = component<game::AtraCastleSwitchController>("Lever");
    EXPECT_TRUE(lever.hasSwitched);
    EXPECT_TRUE(object("Bridge").activeSelf());
    EXPECT_EQ(component<engine::SpriteRenderer>("Lever").sprite, "Castle Lever Down");
    EXPECT_EQ(played(22), clicks + 1);
    strikeLever(); // a second hit while on changes nothing
    EXPECT_EQ(played(22), clicks + 1);
    seconds(lever.switchCounter - 0.1);
    EXPECT_TRUE(object("Bridge").activeSelf());
    seconds(0.2);
    EXPECT_FALSE(object("Bridge").activeSelf());
    EXPECT_FALSE(lever.hasSwitched);
    EXPECT_EQ(component<engine::SpriteRenderer>("Lever").sprite, "Castle Lever Up");
    EXPECT_EQ(played(22), clicks + 2);
    EXPECT_FLOAT_EQ(lever.switchCounter, 10);
}

TEST_F(CastlePropsTest, InTheCastleACheckpointSinksBothDoors) {
    loadAs("castle_king", "Chapter 9");
    touchCheckpoint();
    EXPECT_TRUE(game::StoneDoorController::instanceStoneDoorController->stoneDoorActivated);
    EXPECT_FLOAT_EQ(doorY(0), object("Stone Doors/Ground Point 0").position().y);
    EXPECT_FLOAT_EQ(doorY(1), object("Stone Doors/Ground Point 1").position().y);
}

TEST_F(CastlePropsTest, ElsewhereLeverAndDoorsStayPut) {
    loadAs("castle_king", "Chapter 8-3");
    const float y0 = doorY(0);
    strikeLever();
    touchCheckpoint();
    EXPECT_FALSE(component<game::AtraCastleSwitchController>("Lever").hasSwitched);
    EXPECT_FALSE(object("Bridge").activeSelf());
    EXPECT_FALSE(game::StoneDoorController::instanceStoneDoorController->stoneDoorActivated);
    EXPECT_FLOAT_EQ(doorY(0), y0);
}
