/*
 * Plays a small level with a pause menu and checks what pausing stops, what it leaves alone and
 * what resuming brings back. The tests press the pause menu by click or key and read the shared
 * static state, namely isPaused and the time scale, along with buttons, sounds and the position of
 * a falling crate. SetUp() loads the level and runs 30 frames, so every test begins in a running
 * level.
 */
#include "FrontendFixture.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/core/presentation/AudioManager.h"

namespace {

class PauseMenuTest : public FrontendFixture {
  protected:
    void SetUp() override {
        start();
        loadFile(fixture("pause_level.json"));
        frames(30);
    }
    // True when all three attack buttons react. A false result would already follow from one inert
    // button, which is why the pause test checks the three separately instead of negating this.
    bool attackButtonsInteractable() {
        return interactable("HUD/Canvas/Slash Button") && interactable("HUD/Canvas/Stab Button") &&
               interactable("HUD/Canvas/Sword of Stars Button");
    }
    engine::AudioSource& invincibleLoop() {
        return component<engine::AudioSource>("AudioManager/10 Invincible Loop");
    }
    static constexpr const char* pause = "Pause Menu/Canvas/Pause Button";
    static constexpr const char* panel = "Pause Menu/Canvas/Pause Panel";
};

TEST_F(PauseMenuTest, PausingFreezesTheWorldUntilResumed) {
    click(pause);
    EXPECT_TRUE(game::MenuButtons::isPaused);
    EXPECT_TRUE(active(panel));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(interactable("HUD/Canvas/Slash Button"));
    EXPECT_FALSE(interactable("HUD/Canvas/Stab Button"));
    EXPECT_FALSE(interactable("HUD/Canvas/Sword of Stars Button"));
    EXPECT_TRUE(interactable("HUD/Canvas/Invincible Button"))
        << "the pause leaves the Invincible button alone";
    EXPECT_EQ(plays("UIAudioManager/00 Open Click"), 1);

    // Taken by value while the world stands still. A whole second must not move the crate at all,
    // hence the exact comparison, and after the resume it falls on below this height.
    const engine::Vec2 crate = object("Crate").position();
    seconds(1);
    EXPECT_EQ(object("Crate").position(), crate);

    // The paths are plain character pointers, so one side of the + has to be a std::string for the
    // join to compile.
    click(panel + std::string("/Resume"));
    EXPECT_FALSE(game::MenuButtons::isPaused);
    EXPECT_FALSE(active(panel));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(attackButtonsInteractable());
    EXPECT_EQ(plays("UIAudioManager/01 Close Click"), 1);
    seconds(0.5);
    EXPECT_LT(object("Crate").position().y, crate.y);
}

TEST_F(PauseMenuTest, PausingDuringTheInvincibleSkillSilencesItsLoopUntilResumed) {
    auto& health = *game::PlayerHealthController::instance;
    // A counter above zero marks the skill as running. Together with the loop started in the next
    // line this is the state in which a pause has to silence the sound.
    health.ultimateCounter = 5;
    game::AudioManager::instanceAudioManager->PlaySFX(10);
    ASSERT_TRUE(invincibleLoop().isPlaying());
    click(pause);
    EXPECT_FALSE(invincibleLoop().isPlaying());
    // Resuming starts the loop anew instead of merely unmuting it, so the play count rises by
    // exactly one.
    const int before = invincibleLoop().playCount();
    click(panel + std::string("/Resume"));
    EXPECT_TRUE(invincibleLoop().isPlaying());
    EXPECT_EQ(invincibleLoop().playCount(), before + 1);
}

TEST_F(PauseMenuTest, PausingWithoutTheSkillTouchesNoGameSound) {
    game::AudioManager::instanceAudioManager->PlaySFX(10); // as if left over; the skill is not running
    click(pause);
    EXPECT_TRUE(invincibleLoop().isPlaying());
    click(panel + std::string("/Resume"));
    // The one play is the one this test started itself, so neither the pause nor the resume
    // touched the sound.
    EXPECT_EQ(invincibleLoop().playCount(), 1);
}

TEST_F(PauseMenuTest, LeavingThroughThePauseMenuRestoresTimeAndFades) {
    click(pause);
    click(panel + std::string("/Main Menu"));
    // Time runs again at once, before the fade and the scene change that follow it.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(game::MenuButtons::isPaused);
    frames(1);
    EXPECT_TRUE(active("Pause Menu/Menu Fader/Fade Screen"));
    seconds(0.3);
    EXPECT_EQ(sceneName(), "Main Menu");
}

// The dead panel is the top panel: the pause button drawn above it takes neither its click nor its key, so a
// click meant for "Restart" cannot land on a pause menu opened over it.
TEST_F(PauseMenuTest, ThePauseMenuDoesNotOpenOverTheDeadPanel) {
    engine::Object* dead = object("HUD/Canvas").findChild("Dead Panel");
    ASSERT_TRUE(dead);
    dead->setActive(true);
    // Tries both ways to pause, click and key, in the same frame while the dead panel is up.
    input("click \"Pause Menu/Canvas/Pause Button\"\nkey P down");
    frames(1);
    EXPECT_FALSE(game::MenuButtons::isPaused);
    dead->setActive(false);
    // P is released in the same frame as the click, so the menu that opens now is due to the click
    // and not to the key still held from before.
    input("key P up\nclick \"Pause Menu/Canvas/Pause Button\"");
    frames(1);
    EXPECT_TRUE(game::MenuButtons::isPaused);
}

TEST_F(PauseMenuTest, ThePauseKeysWorkFromTheKeyboard) {
    input("key P down");
    frames(1);
    EXPECT_TRUE(game::MenuButtons::isPaused);
    // P has to be released along with the press of Return, which resumes the game.
    input("key P up\nkey Return down");
    frames(1);
    EXPECT_FALSE(game::MenuButtons::isPaused);
}

} // namespace
