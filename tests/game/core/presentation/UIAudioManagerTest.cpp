/*
 * Plays interface sounds through the manager and counts how often each entry really started. The
 * effects setting lives in the store, and the manager keeps its own copy in uiSFXOn, refreshed
 * once a frame. Tests therefore write the setting, run a frame and only then expect a change in
 * what PlayUISFX does.
 */
#include "game/core/presentation/UIAudioManager.h"
#include "PresentationFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/core/SaveKeys.h"

using game::UIAudioManager;

namespace {

class UIAudioManagerTest : public PresentationFixture {
  protected:
    UIAudioManager& manager() { return component<UIAudioManager>("UIAudioManager"); }
    int plays(int i) { return manager().UIsoundEffects.at(static_cast<size_t>(i))->playCount(); }
};

// The settings scene switches effects off while its own interface list is running.
TEST_F(UIAudioManagerTest, TheEffectsSettingIsReadEveryFrame) {
    load("audio.json");
    frames(1);
    EXPECT_EQ(UIAudioManager::instanceUIAudioManager.get(), &manager());
    manager().PlayUISFX(0);
    EXPECT_EQ(plays(0), 1);

    store().setBool(game::SaveKeys::sfx, false);
    manager().PlayUISFX(1); // the change is seen from the next frame on
    EXPECT_EQ(plays(1), 1);
    frames(1);
    EXPECT_FALSE(manager().uiSFXOn);
    manager().PlayUISFX(1);
    manager().PlayUISFX(3);
    EXPECT_EQ(plays(1), 1);
    EXPECT_EQ(plays(3), 0);

    store().setBool(game::SaveKeys::sfx, true);
    frames(1);
    manager().PlayUISFX(3);
    EXPECT_EQ(plays(3), 1);
}

TEST_F(UIAudioManagerTest, EffectsOffAtCreationSilenceClicksBeforeTheFirstFrame) {
    // Written before the scene loads, so the manager has to pick it up on creation; no frame runs
    // before the click.
    store().setBool(game::SaveKeys::sfx, false);
    load("audio.json");
    manager().PlayUISFX(0);
    EXPECT_EQ(plays(0), 0);
}

TEST_F(UIAudioManagerTest, OneVoicePerEntryAndBadIndicesIgnored) {
    load("audio.json");
    frames(1);
    manager().PlayUISFX(2);
    manager().PlayUISFX(2);
    EXPECT_TRUE(manager().UIsoundEffects[2]->isPlaying());
    EXPECT_EQ(plays(2), 2);
    // 4 is one past the last of the four entries, and -1 lies before the first.
    for (int bad : {4, -1}) {
        manager().PlayUISFX(bad);
        manager().StopUISFX(bad);
    }
    // Stopping ignores the setting, as the game list's stops do.
    store().setBool(game::SaveKeys::sfx, false);
    // Lets the manager see that effects are off before the stop is tried.
    frames(1);
    manager().StopUISFX(2);
    EXPECT_FALSE(manager().UIsoundEffects[2]->isPlaying());
}

} // namespace
