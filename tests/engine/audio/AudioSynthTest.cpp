/*
 * Renders clips from JSON settings and checks the samples themselves, with no engine running. Text
 * goes through AudioClipSettings::parse and then AudioSynth::render; the results are compared by
 * hash where only sameness matters, and sample by sample where the shape does. Indices follow from
 * 48000 samples a second. The last test runs the same checks for loudness and sameness over the
 * clips in the content folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "AudioFixture.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioClipSettings.h"
#include "engine/audio/AudioSynth.h"
#include "engine/content/ContentLibrary.h"

using namespace engine;

namespace {

// The name does more than label errors: render seeds noise from it when the settings give no seed,
// so two calls must share a name to be comparable. A failed parse is only an EXPECT, so rendering
// still goes ahead with whatever settings hold.
AudioClip synth(const std::string& name, const char* json) {
    AudioClipSettings settings;
    std::string error;
    EXPECT_TRUE(AudioClipSettings::parse(name, Json::parse(json), settings, error)) << name << ": " << error;
    return AudioSynth::render(name, settings);
}

float peak(const AudioClip& c) {
    float p = 0;
    for (float s : c.samples)
        p = std::max(p, std::fabs(s));
    return p;
}

// Each differs from the first in one setting, so each setting must change the sound.
const std::vector<std::pair<const char*, const char*>> kVariants = {
    {"sine", R"({"wave": "sine", "frequency": 440})"},
    {"square", R"({"wave": "square", "frequency": 440})"},
    {"saw", R"({"wave": "saw", "frequency": 440})"},
    {"triangle", R"({"wave": "triangle", "frequency": 440})"},
    {"noise wave", R"({"wave": "noise", "frequency": 440})"},
    {"higher", R"({"wave": "sine", "frequency": 660})"},
    {"slide", R"({"wave": "sine", "frequency": 440, "slideTo": 220})"},
    {"noisy", R"({"wave": "sine", "frequency": 440, "noise": 0.3})"},
    {"overtone", R"({"wave": "sine", "frequency": 440, "overtone": 1.5})"},
    {"vibrato", R"({"wave": "sine", "frequency": 440, "vibratoRate": 6, "vibratoDepth": 1})"},
    {"notes", R"({"wave": "sine", "frequency": 440, "notes": [0, 7]})"},
    {"narrow square", R"({"wave": "square", "frequency": 440, "duty": 0.2})"},
    {"softer", R"({"wave": "sine", "frequency": 440, "volume": 0.4})"},
    {"percussive", R"({"wave": "sine", "frequency": 440, "decay": 0.1, "sustain": 0})"},
};

TEST(AudioSynth, EverySettingMakesADistinctSoundAndTheSameSpecTheSameSamples) {
    std::set<uint64_t> seen;
    for (const auto& [name, json] : kVariants) {
        const uint64_t h = hashSamples(synth(name, json).samples);
        // insert reports false when the hash is already in the set, which means a setting had no
        // effect on the samples.
        EXPECT_TRUE(seen.insert(h).second) << name << " sounds like an earlier variant";
        // Rendered a second time from scratch, so state left over from the first render would show
        // as a different hash.
        EXPECT_EQ(hashSamples(synth(name, json).samples), h) << name;
    }
}

TEST(AudioSynth, NoiseIsSeededFromTheNameUnlessASeedIsGiven) {
    const char* noise = R"({"wave": "noise", "frequency": 1000})";
    EXPECT_NE(hashSamples(synth("a", noise).samples), hashSamples(synth("b", noise).samples));
    const char* seeded = R"({"wave": "noise", "frequency": 1000, "seed": 9})";
    EXPECT_EQ(hashSamples(synth("a", seeded).samples), hashSamples(synth("b", seeded).samples));
}

TEST(AudioSynth, LengthEnvelopeAndVolumeShapeTheClip) {
    // A square wave stays at full height on one side or the other, so the size of a sample is the
    // envelope times the volume, wherever in the wave it falls.
    const AudioClip c =
        synth("tone", R"({"wave": "square", "length": 0.25, "attack": 0.05, "decay": 0, "sustain": 1,
                                          "release": 0.05, "volume": 0.5})");
    // 0.25 s at 48000 a second. Attack and release take 2400 samples each, so 1200 is the middle
    // of the attack (0.5 of volume 0.5 is 0.25) and 6000 lies in the sustain, which runs from 2400
    // to 9600.
    ASSERT_EQ(c.frames(), 12000u);
    EXPECT_EQ(c.channels, 1);
    EXPECT_FLOAT_EQ(peak(c), 0.5f);
    EXPECT_NEAR(std::fabs(c.samples[0]), 0, 1e-6);        // attack starts from silence
    EXPECT_NEAR(std::fabs(c.samples[1200]), 0.25f, 1e-3); // half way up the attack
    EXPECT_NEAR(std::fabs(c.samples[6000]), 0.5f, 1e-6);  // sustain
    EXPECT_LT(std::fabs(c.samples.back()), 0.001f);       // released
}

TEST(AudioSynth, NotesSplitTheLengthAndRiseBySemitones) {
    // Two notes, an octave apart: the second has twice as many sign changes.
    const AudioClip c =
        synth("octave", R"({"wave": "square", "frequency": 100, "length": 0.2, "attack": 0, "decay": 0,
                                           "sustain": 1, "release": 0, "notes": [0, 12]})");
    // Compares neighbours inside the range only, so the step from one note to the next counts for
    // neither.
    auto crossings = [&](size_t from, size_t to) {
        int n = 0;
        for (size_t i = from + 1; i < to; ++i)
            n += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
        return n;
    };
    // At 100 Hz a half wave is 240 samples, so 4800 samples hold 20 half waves with 19 changes
    // between them. Twelve semitones double the pitch: 40 half waves, 39 changes.
    EXPECT_EQ(crossings(0, 4800), 19);
    EXPECT_EQ(crossings(4800, 9600), 39);
}

struct BadSettings {
    const char* json;
    const char* mentions;
};

class AudioSettingsErrors : public ::testing::TestWithParam<BadSettings> {};

TEST_P(AudioSettingsErrors, NameTheKeyAtFault) {
    AudioClipSettings settings;
    std::string error;
    EXPECT_FALSE(AudioClipSettings::parse("clip", Json::parse(GetParam().json), settings, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
}

// The two "exceed" cases differ in what runs out. In the first, 0.05 three times is 0.15 s in a
// clip of 0.1 s. In the second, four notes share 0.3 s, which leaves each 0.075 s, shorter than
// the 0.1 s release.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioSettingsErrors,
    ::testing::Values(
        BadSettings{R"([1, 2])", "expected an object"},
        BadSettings{R"({"lenght": 1})", "unknown key \"lenght\""},
        BadSettings{R"({"wave": "organ"})", "\"wave\""},
        BadSettings{R"({"frequency": "high"})", "\"frequency\""},
        BadSettings{R"({"frequency": 0})", "\"frequency\": expected a number from 20"},
        BadSettings{R"({"volume": 1.5})", "\"volume\""}, BadSettings{R"({"sustain": -0.1})", "\"sustain\""},
        BadSettings{R"({"notes": []})", "\"notes\""}, BadSettings{R"({"notes": [0, "C"]})", "\"notes\""},
        BadSettings{R"({"seed": -1})", "\"seed\""}, BadSettings{R"({"slideTo": 5})", "\"slideTo\""},
        BadSettings{R"({"length": 0.1, "attack": 0.05, "decay": 0.05, "release": 0.05})", "exceed"},
        BadSettings{R"({"length": 0.3, "release": 0.1, "notes": [0, 1, 2, 3]})", "exceed"}));

// The shipped clips: each one audible, none sounding the same as another.
TEST(AudioSynth, ContentClipsAreAudibleAndDistinct) {
    AudioClipLibrary lib(ContentLibrary::defaultRoot() + "/audio");
    std::string error;
    ASSERT_TRUE(lib.load(error)) << error;
    std::set<uint64_t> seen;
    for (const auto& name : lib.entryNames()) {
        auto clip = lib.get(name, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GT(peak(*clip), 0.05f) << name;
        // The hash catches clips with identical samples only; two that merely sound alike pass.
        EXPECT_TRUE(seen.insert(hashSamples(clip->samples)).second) << name;
    }
}

} // namespace
