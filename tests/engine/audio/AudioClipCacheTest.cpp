#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSynth.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

AudioClipSettings tone(float frequency, float length = 0.5f) {
    AudioClipSettings s;
    s.wave = Waveform::Saw;
    s.frequency = frequency;
    s.length = length;
    s.overtone = 1.5f;
    s.vibratoRate = 5;
    s.vibratoDepth = 0.5f;
    return s;
}

// However far the worker has got, every clip handed out has exactly the samples of synthesising it here.
TEST(AudioClipCache, AClipHasTheSameSamplesWhetherReadyQueuedOrNeverAskedFor) {
    AudioClipCache cache;
    std::vector<AudioClipSettings> clips;
    for (int i = 0; i < 12; ++i)
        clips.push_back(tone(200.0f + 40 * i, 0.2f + 0.1f * static_cast<float>(i % 4)));
    for (size_t i = 0; i < clips.size(); ++i)
        cache.prefetch("clip " + std::to_string(i), clips[i]);
    // Asked for at once, in reverse, so some are taken from the queue, some waited for, some ready.
    for (size_t i = clips.size(); i-- > 0;) {
        const std::string name = "clip " + std::to_string(i);
        auto got = cache.get(name, clips[i]);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->samples, AudioSynth::render(name, clips[i]).samples) << name;
        EXPECT_EQ(cache.get(name, clips[i]), got) << name << " is made once";
    }
    auto unasked = cache.get("unasked", tone(330));
    EXPECT_EQ(unasked->samples, AudioSynth::render("unasked", tone(330)).samples);
    cache.settle();
    EXPECT_EQ(cache.madeCount(), clips.size() + 1);
}

TEST(AudioClipCache, ChangedSettingsMakeANewClipAndClearForgetsWithoutFreeingClipsInUse) {
    AudioClipCache cache;
    auto a = cache.get("a", tone(440));
    EXPECT_NE(cache.get("a", tone(441)), a);
    EXPECT_NE(cache.get("b", tone(440)), a) << "the clip carries its name";
    cache.prefetch("queued", tone(500, 2));
    cache.clear();
    EXPECT_EQ(a->samples.size(), 24000u);
    auto again = cache.get("a", tone(440));
    EXPECT_NE(again, a);
    EXPECT_EQ(again->samples, a->samples);
}

// Two engines over the same content (a reload, or a test beside another) share one clip.
TEST(AudioClipCache, LibrariesOverTheSameContentShareTheirClips) {
    TempDir dir;
    dir.write("audio/clips.json",
              R"({"shared tone": {"wave": "triangle", "frequency": 300, "length": 0.4}})");
    AudioClipLibrary first(dir.file("audio")), second(dir.file("audio"));
    std::string error;
    ASSERT_TRUE(first.load(error) && second.load(error)) << error;
    ASSERT_TRUE(first.prepare("shared tone", error)) << error;
    EXPECT_FALSE(first.prepare("no such tone", error));
    EXPECT_NE(error.find("no sound clip \"no such tone\""), std::string::npos) << error;
    auto a = first.get("shared tone", error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(second.get("shared tone", error), a);
}

} // namespace
