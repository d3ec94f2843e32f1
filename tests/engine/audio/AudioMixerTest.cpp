/*
 * Checks the mixer's arithmetic by rendering short generated clips and comparing the output with
 * values worked out by hand. Sine clips serve to measure period, loudness and length, while ramp
 * clips reveal the exact clip position behind an output sample. Output is interleaved stereo, and
 * most tests look at the left side alone. Rendering moves the voices on, so successive calls
 * continue where the last one stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"

using namespace engine;

namespace {

// The period is in clip frames: with 100, the peak of 1 falls on frame 25.
std::shared_ptr<const AudioClip> sineClip(int period, int frames) {
    auto c = std::make_shared<AudioClip>();
    for (int i = 0; i < frames; ++i)
        c->samples.push_back(static_cast<float>(std::sin(6.283185307179586 * i / period)));
    return c;
}

// Frame i holds i / frames, so a sample tells where it was read: 0.4 from a 1000-frame ramp means
// frame 400.
std::shared_ptr<const AudioClip> rampClip(int frames) {
    auto c = std::make_shared<AudioClip>();
    for (int i = 0; i < frames; ++i)
        c->samples.push_back(static_cast<float>(i) / frames);
    return c;
}

// Left channel of a render.
std::vector<float> renderLeft(AudioMixer& m, int frames) {
    std::vector<float> out(2 * static_cast<size_t>(frames));
    m.render(out.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        left[i] = out[2 * i];
    return left;
}

// Pitch is the number of clip frames consumed per output frame, so it divides both expectations:
// at pitch 2, 100 becomes 50 and 4800 becomes 2400.
struct PitchCase {
    float pitch;
    double period; // output frames per cycle of a 100-frame sine
    int length;    // output frames of a 4800-frame clip
};

class MixerPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(MixerPitch, ResamplingScalesPeriodAndLength) {
    const auto [pitch, period, length] = GetParam();
    AudioMixer m;
    m.play(1, sineClip(100, 4800), 1, pitch, false);
    // 12000 frames outlast even the slowest case, 9600 at pitch 0.5, so the voice has ended in all
    // of them.
    const auto out = renderLeft(m, 12000);
    EXPECT_FALSE(m.playing(1));

    std::vector<int> rising;
    // Counts upward zero crossings. The start of the clip is not one, since no negative sample
    // precedes it.
    for (int i = 1; i < length; ++i)
        if (out[i - 1] < 0 && out[i] >= 0) rising.push_back(i);
    ASSERT_GE(rising.size(), 10u);
    // N crossings enclose N - 1 cycles. Averaging over them keeps a crossing that lands one frame
    // off within the tolerance.
    const double measured =
        static_cast<double>(rising.back() - rising.front()) / static_cast<double>(rising.size() - 1);
    EXPECT_NEAR(measured, period, 0.05);

    // The last non-zero sample marks the end of the sound; one frame of slack allows for rounding
    // there.
    int lastSound = -1;
    for (int i = 0; i < 12000; ++i)
        if (out[i] != 0) lastSound = i;
    EXPECT_NEAR(lastSound + 1, length, 1);
}

INSTANTIATE_TEST_SUITE_P(Pitches, MixerPitch,
                         ::testing::Values(PitchCase{0.5f, 200, 9600}, PitchCase{1, 100, 4800},
                                           PitchCase{2, 50, 2400}, PitchCase{1.25f, 80, 3840}));

TEST(Mixer, InterpolatesLinearlyBetweenClipFrames) {
    AudioMixer m;
    m.play(1, rampClip(1000), 1, 0.5f, false);
    // At pitch 0.5, output frame 1 reads position 0.5, halfway between 0 and 0.001, and must give
    // 0.0005. Picking the nearest frame would fail on the odd indices.
    const auto out = renderLeft(m, 101);
    for (int i = 0; i <= 100; ++i)
        EXPECT_FLOAT_EQ(out[i], 0.5f * i / 1000) << i;
}

TEST(Mixer, VolumeScalesAndZeroIsSilentButStillPlays) {
    for (float volume : {0.0f, 0.25f, 1.0f}) {
        AudioMixer m;
        m.play(1, sineClip(100, 4800), volume, 1, false);
        // 2000 frames are 20 full cycles, enough to reach the peak, yet less than the clip's 4800,
        // so the voice must still be playing even at volume 0.
        const auto out = renderLeft(m, 2000);
        float peak = 0;
        for (float s : out)
            peak = std::max(peak, std::fabs(s));
        EXPECT_NEAR(peak, volume, 1e-4) << volume;
        EXPECT_TRUE(m.playing(1)) << volume;
    }
}

TEST(Mixer, PlayingAnIdAgainRestartsItsOneVoice) {
    AudioMixer m;
    auto clip = rampClip(1000);
    m.play(7, clip, 1, 1, false);
    renderLeft(m, 300);
    EXPECT_DOUBLE_EQ(m.position(7), 300);
    m.play(7, clip, 1, 1, false);
    EXPECT_EQ(m.voiceCount(), 1u);
    EXPECT_DOUBLE_EQ(m.position(7), 0);
    // The ramp starts at 0; a voice that had carried on would give 0.3 here.
    EXPECT_FLOAT_EQ(renderLeft(m, 1)[0], 0);
}

TEST(Mixer, VoicesOfDifferentIdsAddUp) {
    AudioMixer m;
    auto clip = rampClip(1000);
    m.play(1, clip, 0.5f, 1, false);
    m.play(2, clip, 0.25f, 1, false);
    const auto out = renderLeft(m, 500);
    // Frame 400 of the ramp is 0.4, and the two volumes add up to 0.75.
    EXPECT_FLOAT_EQ(out[400], 0.75f * 0.4f);
}

TEST(Mixer, StopSilencesAtOnce) {
    AudioMixer m;
    m.play(1, sineClip(100, 4800), 1, 1, false);
    renderLeft(m, 100);
    // Only 100 of 4800 frames have played, so the silence below comes from stop() and not from the
    // clip's end.
    m.stop(1);
    EXPECT_FALSE(m.playing(1));
    for (float s : renderLeft(m, 100))
        EXPECT_EQ(s, 0);
}

TEST(Mixer, LoopWrapsPastTheEndAndKeepsPlaying) {
    AudioMixer m;
    m.play(1, rampClip(1000), 1, 1, true);
    const auto out = renderLeft(m, 2500);
    EXPECT_TRUE(m.playing(1));
    // Each pass must repeat the first one exactly, with no gap or skipped frame at outputs 1000
    // and 2000.
    for (int k : {0, 1, 499, 998}) {
        EXPECT_FLOAT_EQ(out[1000 + k], out[k]) << k;
        EXPECT_FLOAT_EQ(out[2000 + k / 2], out[k / 2]) << k;
    }
    // The position is counted within the clip: 2500 frames less two passes of 1000 leave 500.
    EXPECT_DOUBLE_EQ(m.position(1), 500);
}

TEST(Mixer, PitchChangeAppliesToThePlayingVoice) {
    AudioMixer m;
    m.play(1, rampClip(1000), 1, 1, false);
    renderLeft(m, 200);
    m.set(1, 1, 2, false);
    renderLeft(m, 100);
    // 200 frames at pitch 1 and 100 at pitch 2 add up to 200 + 200 = 400, so the change neither
    // restarts nor moves the voice.
    EXPECT_DOUBLE_EQ(m.position(1), 400);
}

// The silent backend advances without rendering; both must end a voice in the same block.
TEST(Mixer, AdvanceEndsVoicesWhereRenderDoes) {
    for (float pitch : {0.7f, 1.0f, 1.3f, 2.0f}) {
        AudioMixer rendered, advanced;
        auto clip = sineClip(100, 24000);
        rendered.play(1, clip, 1, pitch, false);
        advanced.play(1, clip, 1, pitch, false);
        int blocksR = 0, blocksA = 0;
        // 800 frames of two channels.
        std::vector<float> scratch(1600);
        // The limit of 1000 blocks keeps a voice that never ends from hanging the test.
        while (rendered.playing(1) && blocksR < 1000)
            rendered.render(scratch.data(), 800), ++blocksR;
        while (advanced.playing(1) && blocksA < 1000)
            advanced.advance(800), ++blocksA;
        EXPECT_EQ(blocksR, blocksA) << pitch;
        // A block uses up 800 * pitch clip frames, and a partly filled last block counts as a
        // whole one: at 0.7, 24000 / 560 is about 42.9, so 43 blocks.
        EXPECT_EQ(blocksA, static_cast<int>(std::ceil(24000 / (800 * pitch)))) << pitch;
    }
}

TEST(Mixer, StereoClipsKeepTheirSidesAndMonoFillsBoth) {
    auto stereo = std::make_shared<AudioClip>();
    stereo->channels = 2;
    // Interleaved left and right: six values make three frames, more than the two rendered below.
    stereo->samples = {0.5f, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f};
    auto mono = std::make_shared<AudioClip>();
    mono->samples = {0.25f, 0.25f, 0.25f};
    AudioMixer m;
    m.play(1, stereo, 1, 1, false);
    m.play(2, mono, 1, 1, false);
    std::vector<float> out(4);
    m.render(out.data(), 2);
    // The mono 0.25 goes to both sides: 0.5 + 0.25 on the left, -0.5 + 0.25 on the right.
    EXPECT_FLOAT_EQ(out[0], 0.75f);
    EXPECT_FLOAT_EQ(out[1], -0.25f);
}

} // namespace
