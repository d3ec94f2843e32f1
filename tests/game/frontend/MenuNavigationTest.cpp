/*
 * Checks that the menu buttons lead to their scenes after the right wait and that one music object
 * lives on across the menu scenes. The fixture starts a run, open() loads a scene and lets a
 * second pass, and click() presses a button by its path. Scene changes are delayed, so the tests
 * look at the scene name shortly before and shortly after the wait. The store keeps its contents
 * between scene loads, which lets a later visit behave differently from the first.
 */
#include "FrontendFixture.h"
#include "engine/anim/Animator.h"
#include "game/frontend/MenuBGMusicControl.h"
#include "game/frontend/MenuFadeScreenController.h"

using game::MenuBGMusicControl;

namespace {

class MenuNavigationTest : public FrontendFixture {
  protected:
    void SetUp() override { start(); }
    // Loads a menu scene and lets its fader finish.
    void open(const std::string& scene) {
        load(scene);
        seconds(1);
    }
    int openClicks() { return plays("UIAudioManager/00 Open Click"); }
};

TEST_F(MenuNavigationTest, StartPlaysTheIntroTheFirstTimeAndTheMapAfterwards) {
    open("Main Menu");
    click("Canvas/Start");
    frames(1);
    EXPECT_EQ(component<engine::Animator>("Menu Buttons").currentState(), "Start Pressed");
    EXPECT_TRUE(component<game::MenuFadeScreenController>("Menu Fader").shouldFadeToBlack);
    EXPECT_EQ(openClicks(), 1);
    // Inside the wait neither the scene nor the saved flag has changed yet; by 0.35 s both have.
    seconds(0.2);
    EXPECT_EQ(sceneName(), "Main Menu");
    EXPECT_FALSE(store().has("_checkIntroScene")) << "saved when the wait is over";
    seconds(0.15);
    EXPECT_EQ(sceneName(), "Intro Scene-1");
    EXPECT_TRUE(store().getBool("_checkIntroScene"));

    // Same store, second press: the flag saved above is now true, so Start skips the intro and
    // goes to the map.
    open("Main Menu");
    click("Canvas/Start");
    seconds(0.35);
    EXPECT_EQ(sceneName(), "Map Menu");
}

// One row of the button table. The wait is in seconds, and the button is named by its path below
// "Canvas/".
struct NavCase {
    const char* name;
    const char* from;
    const char* button;
    double wait;
    const char* to;
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const NavCase& c, std::ostream* os) {
    *os << c.name;
}

// Builds on MenuNavigationTest so the table can use its open() and the run it has started.
class MenuNavigationTableTest : public MenuNavigationTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(MenuNavigationTableTest, AButtonLoadsItsSceneOnceItsWaitIsOver) {
    const NavCase& c = GetParam();
    open(c.from);
    click(std::string("Canvas/") + c.button);
    // Brackets the wait by 0.05 s on each side. For a wait of 0.3 s the old scene must still be
    // there at 0.25 s and the new one at 0.35 s.
    seconds(c.wait - 0.05);
    EXPECT_EQ(sceneName(), c.from);
    seconds(0.1);
    EXPECT_EQ(sceneName(), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MenuNavigationTableTest,
    ::testing::Values(NavCase{"Settings", "Main Menu", "Settings", 0.3, "Settings"},
                      NavCase{"Store", "Main Menu", "Store", 0.3, "Store"},
                      NavCase{"Characters", "Main Menu", "Characters", 0.3, "Characters"},
                      NavCase{"Credits", "Main Menu", "Credits", 0.5, "Credits"},
                      NavCase{"BrannokPage", "Characters", "Brannok", 0.3, "Brannok Character"},
                      NavCase{"PelethornPage", "Characters", "Pelethorn", 0.3, "Pelethorn Character"},
                      NavCase{"AnorielPage", "Characters", "Anoriel", 0.3, "Anoriel Character"},
                      NavCase{"PageBack", "Anoriel Character", "Back", 0.3, "Characters"},
                      NavCase{"SettingsBack", "Settings", "Back", 0.3, "Main Menu"},
                      NavCase{"MapToStore", "Map Menu", "Store", 0.3, "Store"},
                      NavCase{"StoreToMainMenu", "Store", "Main Menu", 0.3, "Main Menu"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuNavigationTest, LeavingWhilePausedRestoresTheTimeScaleAtOnce) {
    open("Settings");
    // The pause flag and the time scale are static state that does not belong to a scene, so the
    // test can set up a paused game here without a pause menu.
    game::MenuButtons::isPaused = true;
    engine::Time::setTimeScale(0);
    click("Canvas/Back");
    // Looked at before the wait has passed, so it is the press that restores the time scale and
    // not the later scene change.
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(game::MenuButtons::isPaused);
    seconds(0.35);
    EXPECT_EQ(sceneName(), "Main Menu");
}

TEST_F(MenuNavigationTest, OneMenuMusicPlaysOnThroughTheMenuScenes) {
    open("Main Menu");
    // The handle follows the object itself: alive() turns false once the object is destroyed,
    // which tells a surviving music object from a fresh one.
    const engine::Handle<game::MenuBGMusicControl> first = MenuBGMusicControl::instance;
    ASSERT_TRUE(first.alive());
    for (const char* scene : {"Settings", "Store", "Map Menu", "Characters", "Main Menu"}) {
        open(scene);
        // The list ends on the scene it began with, because loading the scene that first created
        // the music must not leave a second one beside it.
        EXPECT_EQ(host_->world().findObjectsOfType<MenuBGMusicControl>().size(), 1u) << scene;
        EXPECT_EQ(MenuBGMusicControl::instance.get(), first.get()) << scene;
    }
    EXPECT_EQ(plays("Menu Music"), 1) << "never restarted";
    EXPECT_TRUE(component<engine::AudioSource>("Menu Music").isPlaying());

    open("Credits");
    EXPECT_FALSE(first.alive()) << "the credits have no menu music";
    open("Main Menu");
    EXPECT_TRUE(MenuBGMusicControl::instance.alive());
    EXPECT_NE(MenuBGMusicControl::instance.get(), first.get())
        << "back from the credits a new one takes over";
}

TEST_F(MenuNavigationTest, TheMenuMusicWritesTheEffectsSwitchWhenAbsentButNeverTheMusicSwitch) {
    open("Main Menu");
    EXPECT_TRUE(store().has("_sfx"));
    EXPECT_TRUE(store().getBool("_sfx"));
    // The music key stays absent, yet the volume below is 1, so a missing key counts as music on.
    EXPECT_FALSE(store().has("_music"));
    EXPECT_EQ(component<engine::AudioSource>("Menu Music").volume, 1);
}

} // namespace
