/*
 * Checks the hero's movement: ground and double jumps, running by touch axis and gamepad stick,
 * speed in attacks, knock-back, and the states that shut input out. Tests feed input or set the
 * controller's fields, step frames, and read velocity, flags and animation state. The jump tests
 * share tapJump(), which tells a ground jump from an air jump by the speed it leaves, 15 or 10.
 * Run speed is written again on each physics step, so a value set by a test holds only under the
 * flags that protect it. The last test builds its own hosts, one for each set of stored values.
 */
#include "HeroFixture.h"

#include "engine/physics/BoxCollider2D.h"

#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"

namespace {

using game::SaveKeys::msUpgrade;
using game::SaveKeys::msUpgradePurchased;

class HeroMovementTest : public HeroFixture {
  protected:
    void SetUp() override {
        HeroFixture::SetUp();
        load();
        settle();
    }
    // One touch-jump press and release; returns the vertical speed the press left.
    float tapJump(const char* control = "touch") {
        // Any value other than touch means the pad's south button, and the pad must have been
        // connected before. The speed is read before the release, and the release gets a frame of
        // its own so that the next call is a new press.
        const std::string c = control;
        input(c == "touch" ? "press Jump" : "pad button buttonSouth down");
        frames(1);
        const float vy = velocity().y;
        input(c == "touch" ? "release Jump" : "pad button buttonSouth up");
        frames(1);
        return vy;
    }
    // The limit of 200 frames keeps a hero that never falls from hanging the run; the caller's own
    // checks then have to notice it.
    void waitUntilFalling() {
        for (int i = 0; i < 200 && velocity().y >= 0; ++i)
            frames(1);
    }
    void land() {
        for (int i = 0; i < 300 && !hero().isGrounded; ++i)
            frames(1);
        // Being grounded is not enough for the next jump test: a physics step on the ground must
        // also give the double jump back.
        frames(2);
    }
};

TEST_F(HeroMovementTest, GroundJumpThenOneDoubleJumpThenNothingUntilLanded) {
    ASSERT_TRUE(hero().isGrounded);
    EXPECT_FLOAT_EQ(tapJump(), 15);
    EXPECT_FLOAT_EQ(hero().jumpForce, 15);
    frames(1);
    EXPECT_FALSE(hero().isGrounded);
    EXPECT_TRUE(hero().canDoubleJump) << "a ground jump keeps the double jump";

    frames(5);
    EXPECT_FLOAT_EQ(tapJump(), 10);
    EXPECT_FLOAT_EQ(hero().jumpForce, 10);
    EXPECT_FALSE(hero().canDoubleJump);
    EXPECT_EQ(heroState(), "Brannok_DoubleJump");

    frames(3);
    // A further jump would set the speed to 10 again. Without one, the five frames of gravity
    // since the last jump, 0.981 each, leave about 5.
    EXPECT_LT(tapJump(), 10) << "a third press in the air does nothing";

    land();
    EXPECT_FLOAT_EQ(tapJump(), 15);
    frames(3);
    EXPECT_FLOAT_EQ(tapJump(), 10) << "grounded for a physics step gives the double jump back";
}

TEST_F(HeroMovementTest, GamepadJumpIsTheSameJump) {
    // The pad's action arrives in the input phase, before that frame's physics step pulls it down once.
    const float oneStepOfGravity = 9.81f * 5 * 0.02f;
    input("pad connect");
    frames(1);
    // One step of gravity takes 9.81 * 5 * 0.02 = 0.981, so the ground jump reads about 14.019 and
    // the double jump about 9.019. The touch jump reads an exact 15 because its press is not
    // followed by a physics step in the same frame.
    EXPECT_NEAR(tapJump("pad"), 15 - oneStepOfGravity, 1e-3);
    frames(3);
    EXPECT_NEAR(tapJump("pad"), 10 - oneStepOfGravity, 1e-3);
    EXPECT_FALSE(hero().canDoubleJump);
}

TEST_F(HeroMovementTest, WalkingOffALedgeKeepsTheDoubleJump) {
    hero().gameObject().setPosition({-16, 3.71f});
    settle();
    ASSERT_TRUE(hero().isGrounded);
    inputSystem().setVirtualAxis("Horizontal", 1);
    // Walks for as long as the ground lasts, 100 frames at most; the later ASSERT catches a hero
    // that never reached the edge.
    for (int i = 0; i < 100 && hero().isGrounded; ++i)
        frames(1);
    inputSystem().setVirtualAxis("Horizontal", 0);
    waitUntilFalling();
    ASSERT_FALSE(hero().isGrounded);
    // The hero left the ground without jumping, so this press is its double jump, at 10 and not
    // 15, and the one after it does nothing.
    EXPECT_FLOAT_EQ(tapJump(), 10);
    frames(3);
    EXPECT_LT(tapJump(), 10);
}

TEST_F(HeroMovementTest, FrozenHeroNeitherRunsTurnsNorJumps) {
    input("pad connect");
    frames(1);
    // Setting the flag directly means that no timer started by a frost zone can end the freeze
    // during the test.
    hero().freezePlayer = true;
    inputSystem().setVirtualAxis("Horizontal", -1);
    frames(3);
    EXPECT_FLOAT_EQ(velocity().x, 0);
    EXPECT_TRUE(hero().m_FacingRight);
    // A jump that got through would leave a speed of about 14 or 15, so a limit of 1 is enough to
    // tell the two apart.
    EXPECT_LT(tapJump("touch"), 1);
    EXPECT_LT(tapJump("pad"), 1);
    hero().Flip();
    EXPECT_TRUE(hero().m_FacingRight) << "Flip is ignored while frozen";
}

// Half the touch axis gives half the speed, 0.5 * 5.3 = 2.65, while a stick at 0.1 already gives
// the full 5.3. A stick at -0.00005 counts as 0, and one at -0.5 runs left at full speed and
// mirrors the hero's scale.
TEST_F(HeroMovementTest, TouchAxisIsAnalogAndTheStickIsDigital) {
    inputSystem().setVirtualAxis("Horizontal", 0.5f);
    frames(2);
    EXPECT_NEAR(velocity().x, 2.65f, 1e-4);

    inputSystem().setVirtualAxis("Horizontal", 0);
    input("pad connect\npad stick 0.1 0");
    frames(2);
    EXPECT_NEAR(velocity().x, 5.3f, 1e-4);

    input("pad stick -0.00005 0");
    frames(2);
    EXPECT_FLOAT_EQ(velocity().x, 0) << "inside the threshold the stick counts as centred";
    input("pad stick -0.5 0");
    frames(2);
    EXPECT_NEAR(velocity().x, -5.3f, 1e-4);
    EXPECT_FALSE(hero().m_FacingRight);
    EXPECT_FLOAT_EQ(hero().gameObject().localScale().x, -1);
}

// The touch axis is still held at 1 when the pad is connected. The stick then takes over, and its
// centred position stops the hero.
TEST_F(HeroMovementTest, ACentredStickStopsTheTouchAxis) {
    inputSystem().setVirtualAxis("Horizontal", 1);
    frames(2);
    ASSERT_NEAR(velocity().x, 5.3f, 1e-4);
    input("pad connect");
    frames(2);
    EXPECT_FLOAT_EQ(velocity().x, 0);
}

TEST_F(HeroMovementTest, DuringAStabReleasingTheAxisDoesNotStopTheHero) {
    inputSystem().setVirtualAxis("Horizontal", 1);
    hero().attack2Button();
    frames(3);
    ASSERT_EQ(heroState(), "Brannok_Attack_2");
    EXPECT_TRUE(hero().pushCheck);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 2);
    EXPECT_NEAR(velocity().x, 2, 1e-4);
    // With the axis released an ordinary run would stop at once; the stab keeps pushing at about
    // 2. The tolerance is wider here than for the speed under input.
    inputSystem().setVirtualAxis("Horizontal", 0);
    frames(2);
    EXPECT_NEAR(velocity().x, 2, 0.05f);
}

TEST_F(HeroMovementTest, RunSpeedIsRewrittenEveryPhysicsStep) {
    hero().moveSpeed = 1;
    frames(1);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 5.3f);

    hero().slowDownPlayer = true;
    hero().moveSpeed = 2.6f;
    frames(10);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 2.6f) << "a web's slow holds across steps";
    hero().slowDownPlayer = false;
    frames(1);
    EXPECT_FLOAT_EQ(hero().moveSpeed, 5.3f);
}

TEST_F(HeroMovementTest, AttackStatesRunAtTwo) {
    const std::pair<void (game::PlayerController::*)(), const char*> attacks[] = {
        {&game::PlayerController::attack1Button, "Brannok_Attack_1"},
        {&game::PlayerController::attack2Button, "Brannok_Attack_2"},
        {&game::PlayerController::attack3Button, "Brannok_Attack_3"},
    };
    for (const auto& [press, state] : attacks) {
        SCOPED_TRACE(state);
        // Attack flags left by the round before are cleared so that each attack starts from the
        // same state.
        hero().attack1check = hero().attack2check = false;
        (hero().*press)();
        frames(3);
        ASSERT_EQ(heroState(), state);
        // With the flags down again and the attack still playing, the speed of 2 has to come from
        // the animation state and not from the flags.
        hero().attack1check = hero().attack2check = false;
        frames(1);
        EXPECT_FLOAT_EQ(hero().moveSpeed, 2);
        seconds(1.2);
        EXPECT_FLOAT_EQ(hero().moveSpeed, 5.3f);
    }
}

TEST_F(HeroMovementTest, KnockBackSlidesBackAndDisablesSlashAndStab) {
    hero().KnockBack();
    frames(1);
    EXPECT_FLOAT_EQ(velocity().x, -2) << "slides away from its facing";
    EXPECT_FALSE(button("Slash Button").interactable);
    EXPECT_FALSE(button("Stab Button").interactable);
    inputSystem().setVirtualAxis("Horizontal", 1);
    frames(5);
    EXPECT_FLOAT_EQ(velocity().x, -2) << "no input is read while knocked back";
    EXPECT_EQ(heroState(), "Brannok_Knockback");
    // Together with the six frames before, this makes 14 frames, or 0.28 seconds at 0.02 each,
    // just past a knock-back of 0.25. The buttons are free by now, and the run starts again on the
    // frame after.
    frames(8);
    EXPECT_LE(hero().knockBackCounter, 0);
    EXPECT_TRUE(button("Slash Button").interactable);
    EXPECT_TRUE(button("Stab Button").interactable);
    frames(1);
    EXPECT_NEAR(velocity().x, 5.3f, 1e-4);
}

TEST_F(HeroMovementTest, NothingActsWhilePaused) {
    // The pause flag is static and outlives the scene, so the test has to put it back itself.
    game::MenuButtons::isPaused = true;
    input("pad connect");
    frames(1);
    inputSystem().setVirtualAxis("Horizontal", 1);
    frames(2);
    EXPECT_FLOAT_EQ(velocity().x, 0);
    EXPECT_LT(tapJump("touch"), 1);
    EXPECT_LT(tapJump("pad"), 1);
    // Pad buttons and keys are pressed together, and released a frame later, so that no held
    // control is left to act when the pause ends.
    input("pad button buttonWest down\npad button buttonNorth down\nkey J down\nkey K down\nkey I down");
    frames(1);
    input("pad button buttonWest up\npad button buttonNorth up\nkey J up\nkey K up\nkey I up");
    frames(1);
    hero().attack3Button();
    frames(3);
    EXPECT_FALSE(hero().attack1check);
    EXPECT_FALSE(hero().attack2check);
    EXPECT_EQ(heroState(), "Brannok_Idle");
    EXPECT_FALSE(health().ultimateCheck);

    game::MenuButtons::isPaused = false;
    frames(5);
    EXPECT_EQ(heroState(), "Brannok_Idle") << "nothing was queued to play out on resume";
}

// The stopInput flag blocks the run but not the touch jump, which still leaves the full 15.
TEST_F(HeroMovementTest, StoppedInputStillTakesTheTouchJump) {
    hero().stopInput = true;
    inputSystem().setVirtualAxis("Horizontal", 1);
    frames(2);
    EXPECT_FLOAT_EQ(velocity().x, 0);
    EXPECT_FLOAT_EQ(tapJump("touch"), 15);
}

TEST_F(HeroMovementTest, RunningAndJumpingPlayTheirSounds) {
    constexpr int kFootstep = 1, kJump = 7, kLevelTrack = 18;
    EXPECT_EQ(played(kLevelTrack), 1) << "the level track starts with the hero";
    inputSystem().setVirtualAxis("Horizontal", 1);
    seconds(1);
    // Footsteps repeat while the hero runs, so a lower limit is used rather than an exact count
    // that would depend on frame timing.
    EXPECT_GE(played(kFootstep), 3);
    tapJump();
    frames(2);
    EXPECT_EQ(played(kJump), 1);
}

// The number in the zone's tag picks the entry in both lists: Activate 1 wakes assassin 1 and
// removes point 1, and the neighbours stay as they were. The zone that is touched is a separate
// object from the points.
TEST_F(HeroMovementTest, ActivationZonesWakeTheirAssassinAndGo) {
    std::vector<engine::Handle<engine::Object>> assassins, points;
    for (int i = 0; i < 3; ++i) {
        assassins.push_back(world().createObject("Assassin " + std::to_string(i)));
        assassins.back()->setActive(false);
        points.push_back(world().createObject("Zone " + std::to_string(i)));
    }
    hero().banditAssassin = assassins;
    hero().banditAssassinActivatePoint = points;
    auto zone = world().createObject("Zone");
    zone->tag = "Activate 1";
    zone->addComponent<engine::BoxCollider2D>()->setTrigger(true);
    zone->setPosition(hero().gameObject().position());
    frames(2);
    EXPECT_FALSE(assassins[0]->activeSelf());
    EXPECT_TRUE(assassins[1]->activeSelf());
    EXPECT_FALSE(assassins[2]->activeSelf());
    EXPECT_TRUE(points[0].alive());
    EXPECT_FALSE(points[1].alive());
}

TEST_F(HeroMovementTest, TheExitSignCountsAsGround) {
    hero().gameObject().setPosition({0, 5});
    frames(2);
    ASSERT_FALSE(hero().isGrounded);
    auto sign = world().createObject("Sign");
    sign->tag = "End Level Sign";
    sign->addComponent<engine::BoxCollider2D>()->setTrigger(true);
    // Half a unit below the hero's centre, so that the sign's trigger overlaps the hero in
    // mid-air. No frame runs before the press, and 15 instead of 10 shows that it was taken as a
    // ground jump.
    sign->setPosition(hero().gameObject().position() + engine::Vec2{0, -0.5f});
    // Until the next ground test: a jump in the frame the sign is reached is a ground jump.
    EXPECT_FLOAT_EQ(tapJump(), 15);
}

// Each case needs an empty store filled before the scene loads, so a new host is built every time.
// The upgrade takes effect when both the purchase and the speed value are stored; a purchase
// without the value keeps 5.3.
TEST(HeroRunSpeedUpgrade, TheStoresUpgradeRunsAt63OnEveryStep) {
    struct Case {
        bool purchased, speedKey;
        float expected;
    };
    for (const Case c : {Case{true, true, 6.3f}, Case{true, false, 5.3f}, Case{false, false, 5.3f}}) {
        SCOPED_TRACE(testing::Message() << c.purchased << c.speedKey);
        app::GameHost host(memoryStoreOptions());
        std::string err;
        ASSERT_TRUE(host.start(err)) << err;
        if (c.purchased) game::Saves::setBool(msUpgradePurchased, true);
        if (c.speedKey) game::Saves::setFloat(msUpgrade, 6.3f);
        ASSERT_TRUE(host.loadSceneFile(std::string(BRANNOK_TEST_FIXTURES) + "/playground.json", err)) << err;
        host.runFrames(5, 0.02);
        // Overwriting the speed and running one frame shows that the upgraded value is written on
        // every step and not just once at load.
        game::PlayerController::instance->moveSpeed = 1;
        host.runFrames(1, 0.02);
        EXPECT_FLOAT_EQ(game::PlayerController::instance->moveSpeed, c.expected);
    }
}

} // namespace
