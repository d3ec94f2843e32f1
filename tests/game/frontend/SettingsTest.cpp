/*
 * Checks that the music and effects switches show, save and apply their state, also across a
 * restart. Each open() begins a new run on the same temporary data folder and goes to the settings
 * scene, so a second call stands for a restart.
 */
#include "FrontendFixture.h"
#include "game/frontend/MusicSFXController.h"
#include "support/TempDir.h"

namespace {

class SettingsTest : public FrontendFixture {
  protected:
    // The run is started here and not in SetUp(), because it needs the data folder and a test may
    // start more than one.
    void open() {
        start({}, data.path());
        load("Settings");
        seconds(1);
    }
    // Which button of a switch is drawn selected: "On", "Off" or something inconsistent.
    std::string selected(const std::string& setting) {
        // Four images make up one switch. Each state requires two of them shown and the other two
        // hidden, so a half-updated switch yields "mixed" and fails against "On" and "Off" alike.
        const std::string base = "Canvas/" + setting;
        const bool on = active(base + " On/Selected") && active(base + " Off/Not Selected") &&
                        !active(base + " On/Not Selected") && !active(base + " Off/Selected");
        const bool off = !active(base + " On/Selected") && !active(base + " Off/Not Selected") &&
                         active(base + " On/Not Selected") && active(base + " Off/Selected");
        return on ? "On" : off ? "Off" : "mixed";
    }
    // Lives as long as the test, so what the first run saved is still there for the second.
    TempDir data;
};

TEST_F(SettingsTest, BothSwitchesAreOnWhenNothingIsSaved) {
    open();
    EXPECT_EQ(selected("Music"), "On");
    EXPECT_EQ(selected("Effects"), "On");
}

TEST_F(SettingsTest, SwitchingOffSavesAndMutesAndStaysOffAfterARestart) {
    open();
    click("Canvas/Music Off");
    frames(1);
    // The default of true makes a missing key fail here: the switch must really have saved false.
    EXPECT_FALSE(store().getBool("_music", true));
    EXPECT_EQ(selected("Music"), "Off");
    EXPECT_EQ(component<engine::AudioSource>("Menu Music").volume, 0) << "muted at once";
    EXPECT_EQ(plays("UIAudioManager/01 Close Click"), 1);

    click("Canvas/Effects Off");
    frames(1);
    EXPECT_FALSE(store().getBool("_sfx", true));
    EXPECT_EQ(selected("Effects"), "Off");
    // A third press that must stay silent: the count of 2 comes from Music Off and the first
    // Effects Off.
    click("Canvas/Effects Off");
    EXPECT_EQ(plays("UIAudioManager/01 Close Click"), 2)
        << "effects off silences the clicks from the next frame";

    // A new run on the same data.
    open();
    EXPECT_EQ(selected("Music"), "Off");
    EXPECT_EQ(selected("Effects"), "Off");
    EXPECT_EQ(component<engine::AudioSource>("Menu Music").volume, 0);

    click("Canvas/Music On");
    click("Canvas/Effects On");
    frames(1);
    EXPECT_TRUE(store().getBool("_music"));
    EXPECT_TRUE(store().getBool("_sfx"));
    EXPECT_EQ(selected("Music"), "On");
    EXPECT_EQ(component<engine::AudioSource>("Menu Music").volume, 1);
}

} // namespace
