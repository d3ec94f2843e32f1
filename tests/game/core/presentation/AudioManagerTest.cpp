/*
 * Tests how the audio manager plays, stops and pitches the 48 entries of its sound list. Settings
 * go into the store before the scene loads, because the manager reads them when it is created;
 * loadWith keeps that order. The tests then call the manager and look at the sources' play counts,
 * pitches and playing state. Where a test goes through several settings or seeds, it starts a new
 * host for each, so that nothing carries over.
 */
#include <algorithm>
#include <optional>
#include <set>
#include <vector>

#include "PresentationFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "game/core/SaveKeys.h"
#include "game/core/presentation/AudioManager.h"

using engine::AudioSource;
using game::AudioManager;

namespace {

// The game list's pitch column: entry -> drawn range.
struct PitchColumn {
    int index;
    float low, high;
};
const std::vector<PitchColumn> kPitchColumn = {
    {0, 0.7f, 1.3f},  {1, 0.7f, 1.3f},  {7, 0.7f, 1.3f},  {19, 0.7f, 1.3f},
    {20, 0.7f, 1.3f}, {27, 0.7f, 1.3f}, {28, 0.7f, 1.3f}, {29, 0.7f, 1.3f},
    {2, 0.6f, 1.4f},  {3, 0.6f, 1.4f},  {4, 0.6f, 1.4f},  {5, 0.6f, 1.4f},
    {6, 0.6f, 1.4f},  {23, 0.6f, 1.4f}, {24, 0.6f, 1.4f}, {25, 0.6f, 1.4f}};

class AudioManagerTest : public PresentationFixture {
  protected:
    // An empty optional leaves its key unwritten, which lets a test tell an absent setting from
    // one stored as true or false. The frame after loading gives the manager its first update.
    void loadWith(std::optional<bool> sfx, std::optional<bool> music) {
        if (sfx) store().setBool(game::SaveKeys::sfx, *sfx);
        if (music) store().setBool(game::SaveKeys::music, *music);
        load("audio.json");
        frames(1);
    }
    AudioManager& manager() { return component<AudioManager>("AudioManager"); }
    // The checked access throws for an index outside the list, so a wrong number in a test fails
    // at once.
    AudioSource& entry(int i) { return *manager().soundEffects.at(static_cast<size_t>(i)); }
    AudioSource& ambient() { return component<AudioSource>("AudioManager/Ambient Music"); }
    std::vector<int> playCounts() {
        std::vector<int> c;
        for (const auto& s : manager().soundEffects)
            c.push_back(s->playCount());
        return c;
    }
    std::vector<float> pitches() {
        std::vector<float> p;
        for (const auto& s : manager().soundEffects)
            p.push_back(s->pitch);
        return p;
    }
};

TEST_F(AudioManagerTest, SettingsAreReadWhenCreatedAndRuleWhatPlays) {
    // The table shows that an absent key counts as on. The sfx setting rules effects and the
    // doors' volume, and the music setting rules music and the ambient source; neither affects the
    // other's sounds.
    struct Case {
        std::optional<bool> sfx, music;
        bool effectPlays, musicPlays, ambientPlays;
        float doorVolume;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, true, true, 0.8f},
        {true, true, true, true, true, 0.8f},
        {false, std::nullopt, false, true, true, 0.0f},
        {std::nullopt, false, true, false, false, 0.8f},
        {false, false, false, false, false, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "sfx " << (c.sfx ? (*c.sfx ? "true" : "false") : "absent") << ", music "
                     << (c.music ? (*c.music ? "true" : "false") : "absent"));
        // A new host per case matters for the absent keys: a false stored by an earlier row would
        // otherwise still be read.
        startHost();
        loadWith(c.sfx, c.music);
        EXPECT_EQ(AudioManager::instanceAudioManager.get(), &manager());
        EXPECT_EQ(manager().sfxOn, c.effectPlays);
        EXPECT_EQ(manager().musicOn, c.musicPlays);
        // The ambient source starts by itself in this scene: with music off the first frame stops it.
        EXPECT_EQ(ambient().isPlaying(), c.ambientPlays);
        for (const char* door : {"Doors/Left Door", "Doors/Right Door"})
            EXPECT_FLOAT_EQ(component<AudioSource>(door).volume, c.doorVolume) << door;

        manager().PlaySFX(2);
        manager().PlayMusic(18);
        // Starting 17 must not end 18: with music on, both are expected to play, and StopMusic(18)
        // then ends the one it names.
        manager().PlayMusic(17);
        EXPECT_EQ(entry(2).isPlaying(), c.effectPlays);
        EXPECT_EQ(entry(18).isPlaying(), c.musicPlays);
        EXPECT_EQ(entry(17).isPlaying(), c.musicPlays);
        manager().StopMusic(18);
        EXPECT_FALSE(entry(18).isPlaying());
    }
}

// As written, the stops obeyed the settings: with effects off a boss's death (StopSFX(17)) left the boss
// track running. They now always stop.
TEST_F(AudioManagerTest, StopsEndTheirEntryWhateverTheSettings) {
    // The first and fourth rows are the telling ones: the stop goes through the call whose own
    // setting is off. The other rows check that the remaining combinations stop as well.
    struct Case {
        bool sfx, music;
        bool viaStopSFX;
    };
    const Case cases[] = {{false, true, true},  {false, true, false}, {true, false, true},
                          {true, false, false}, {true, true, true},   {true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sfx " << c.sfx << ", music " << c.music << ", "
                                          << (c.viaStopSFX ? "StopSFX" : "StopMusic"));
        startHost();
        loadWith(c.sfx, c.music);
        // Whichever setting is on starts the track; the other one is off.
        if (c.music)
            manager().PlayMusic(17);
        else
            manager().PlaySFX(17);
        ASSERT_TRUE(entry(17).isPlaying());
        if (c.viaStopSFX)
            manager().StopSFX(17);
        else
            manager().StopMusic(17);
        EXPECT_FALSE(entry(17).isPlaying());
        // A further frame shows that the manager's update does not start the entry again.
        frames(1);
        EXPECT_FALSE(entry(17).isPlaying());
    }
}

TEST_F(AudioManagerTest, AnIndexBeyondTheListDoesNothing) {
    loadWith(std::nullopt, std::nullopt);
    // One track is left running so that a stop with a bad index which hit a real entry could be
    // noticed. The bad values cover the first index past the end, one far beyond it, and a
    // negative one.
    manager().PlayMusic(18);
    const auto counts = playCounts();
    const auto pitchesBefore = pitches();
    for (int bad : {48, 1000, -1}) {
        manager().PlaySFX(bad);
        manager().StopSFX(bad);
        manager().PlayMusic(bad);
        manager().StopMusic(bad);
    }
    frames(1);
    EXPECT_EQ(playCounts(), counts);
    EXPECT_EQ(pitches(), pitchesBefore); // no redraw for a play that did not happen
    EXPECT_TRUE(entry(18).isPlaying());
}

TEST_F(AudioManagerTest, EveryPlayRedrawsThePitchColumnWithinItsRanges) {
    loadWith(std::nullopt, std::nullopt);
    // The starting values lie outside both ranges, 10 for the lowest and -10 for the highest, so
    // the first draw replaces them.
    std::vector<float> low(48, 10), high(48, -10);
    auto before = pitches();
    for (int round = 0; round < 300; ++round) {
        manager().PlaySFX(round % 2 ? 8 : 33); // entries outside the column: the column changes anyway
        const auto now = pitches();
        for (const auto& p : kPitchColumn) {
            const size_t i = static_cast<size_t>(p.index);
            EXPECT_NE(now[i], before[i]) << "entry " << p.index << " kept its pitch in round " << round;
            low[i] = std::min(low[i], now[i]);
            high[i] = std::max(high[i], now[i]);
        }
        // Each round is compared with the one before it, so a pitch that stopped changing halfway
        // would be caught.
        before = now;
    }
    std::set<int> column;
    for (const auto& p : kPitchColumn) {
        const size_t i = static_cast<size_t>(p.index);
        column.insert(p.index);
        EXPECT_GE(low[i], p.low) << "entry " << p.index;
        EXPECT_LE(high[i], p.high) << "entry " << p.index;
        // 300 draws reach close to both ends of the range.
        EXPECT_LT(low[i], p.low + 0.03f) << "entry " << p.index;
        // The margin of 0.03 is 5% of the narrower range, which is 0.6 wide. If the draws are
        // spread evenly, the chance that 300 of them all miss that strip is 0.95 to the power of
        // 300, about 2 in 10 million.
        EXPECT_GT(high[i], p.high - 0.03f) << "entry " << p.index;
    }
    for (int i = 0; i < 48; ++i) {
        if (column.count(i)) continue;
        EXPECT_FLOAT_EQ(entry(i).pitch, 1.0f) << "entry " << i << " is not in the column";
    }
}

TEST_F(AudioManagerTest, PitchesFollowTheSeed) {
    // Each run starts a host with the given seed and gathers all 48 pitches after each of five
    // plays, 240 numbers in all. Equal seeds must give equal lists and a different seed a
    // different one, so the draws depend on the seed and not on earlier runs.
    auto run = [&](uint64_t seed) {
        startHost(seed);
        loadWith(std::nullopt, std::nullopt);
        std::vector<float> all;
        for (int i = 0; i < 5; ++i) {
            manager().PlaySFX(i);
            const auto p = pitches();
            all.insert(all.end(), p.begin(), p.end());
        }
        return all;
    };
    const auto first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(AudioManagerTest, AnEntryNeverOverlapsItself) {
    loadWith(std::nullopt, std::nullopt);
    auto* audio = engine::AudioSystem::find();
    ASSERT_NE(audio, nullptr);
    // The record is cleared after loading, so that what started with the scene is left out and the
    // dump's game list holds entry 2 alone.
    audio->clearPlayed();
    manager().PlaySFX(2);
    manager().PlaySFX(2);
    frames(1);
    // Both plays started the one source, the second from the start again: one voice sounds.
    EXPECT_EQ(entry(2).playCount(), 2);
    const auto& played = audio->played();
    EXPECT_EQ(std::count_if(played.begin(), played.end(),
                            [](const auto& p) { return p.source == "AudioManager/02 Hit Impact"; }),
              2);
    // The dump tells the two views apart: the play record has two rows for this source, while the
    // list names the entry once and the playing voices include it once.
    const engine::Json sounds = host->dump()["sounds"];
    EXPECT_EQ(sounds["lists"]["game"], engine::Json::array({2})) << sounds.dump();
    int voices = 0;
    for (const auto& row : sounds["playing"])
        voices += row["source"] == "AudioManager/02 Hit Impact";
    EXPECT_EQ(voices, 1) << sounds.dump();
}

} // namespace
