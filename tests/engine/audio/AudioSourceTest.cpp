/*
 * Steps whole engine frames and checks on which of them a sound starts, restarts and ends. The
 * same arithmetic runs through the timing tests: the 0.5 s clip holds 24000 sample frames and an
 * engine frame of 1/60 s uses up 800 of them at pitch 1, so the clip ends on the 30th frame.
 * Results are read from the source itself and, where it matters, from the mixer, the dump or the
 * list of played sounds, so that the source and the backend have to agree.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

class AudioSourceTest : public AudioFixture {};

TEST_F(AudioSourceTest, PlayingTwiceInOneFrameIsOneVoiceFromTheStart) {
    auto s = source("Hit");
    s->play();
    frames(20); // two thirds through
    s->play();
    s->play();
    EXPECT_EQ(audio->mixer().voiceCount(), 1u);
    EXPECT_EQ(s->playCount(), 3);
    EXPECT_DOUBLE_EQ(audio->mixer().position(s->voiceId()), 0);
    // Only a restart allows 29 more frames of sound: the first play had 8000 of its 24000 sample
    // frames left, enough for 10.
    frames(29);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

struct EndCase {
    float pitch;
    int frames; // at 1/60 s, for a 0.5 s clip
};

class AudioSourceEnd : public AudioSourceTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(AudioSourceEnd, ClipEndStopsAOneShotAfterItsLengthOverPitch) {
    auto s = source("Shot");
    s->pitch = GetParam().pitch;
    s->play();
    // Stopping one frame short pins the end to an exact frame. At pitch 2 a frame uses 1600 sample
    // frames, so 15 frames use all 24000; at pitch 0.5 it uses 400, so it takes 60.
    frames(GetParam().frames - 1);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Pitches, AudioSourceEnd,
                         ::testing::Values(EndCase{1, 30}, EndCase{2, 15}, EndCase{0.5f, 60}));

TEST_F(AudioSourceTest, SoundsRunInRealTimeWhateverTheTimeScale) {
    auto s = source("Music");
    Time::setTimeScale(0);
    s->play();
    frames(29);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, PitchSetWhilePlayingAppliesToTheVoice) {
    auto s = source("Footstep");
    s->play();
    frames(10);     // 8000 of 24000 frames
    s->setPitch(2); // the rest, 16000, at 1600 a frame
    frames(9);
    EXPECT_TRUE(s->isPlaying());
    frames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlayingPastTheEndUntilStopped) {
    auto s = source("Skill Loop");
    s->loop = true;
    s->play();
    // 100 frames use 80000 sample frames: three full passes and 8000 into the fourth.
    frames(100);
    EXPECT_TRUE(s->isPlaying());
    s->stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(audio->mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, FieldWritesReachAPlayingVoiceByTheFramesEnd) {
    auto s = source("Scrape");
    s->play();
    frames(10);
    s->loop = true; // written directly, as content-driven code may
    // If the late write did not reach the voice, it would end 20 frames into this run.
    frames(60);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, InactiveSourcesStopAndIgnorePlay) {
    auto s = source("Door");
    s->play();
    s->gameObject().setActive(false);
    EXPECT_FALSE(s->isPlaying());
    // A play refused because the object is inactive is not counted, while one without a clip is.
    s->play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->playCount(), 1);

    auto gone = source("Crate");
    gone->play();
    world().destroy(gone->gameObject());
    frames(1);
    EXPECT_FALSE(gone->isPlaying());
    EXPECT_EQ(audio->mixer().voiceCount(), 0u);
}

TEST_F(AudioSourceTest, PlayOnAwakePlaysWheneverTheSourceBecomesActive) {
    auto o = world().createObject("Ambience");
    // Deactivated before the component is added, so that the clip and the flag are in place when
    // the source first becomes active.
    o->setActive(false);
    auto s = o->addComponent<AudioSource>();
    s->clip = "half second";
    s->playOnAwake = true;
    EXPECT_EQ(s->playCount(), 0);
    o->setActive(true);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->playCount(), 1);
}

TEST_F(AudioSourceTest, ASourceWithoutAClipCountsThePlayButIsSilent) {
    auto s = source("Empty", "");
    s->play();
    EXPECT_EQ(s->playCount(), 1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(engine_->failed());
}

TEST_F(AudioSourceTest, AClipNamedByCodeThatDoesNotExistStopsTheGame) {
    auto s = source("Typo", "hit impcat");
    s->play();
    ASSERT_TRUE(engine_->failed());
    EXPECT_NE(engine_->failure().find("Typo: AudioSource: no sound clip \"hit impcat\""), std::string::npos)
        << engine_->failure();
}

TEST_F(AudioSourceTest, DumpListsPlayingIndicesAndPlayingSourcesInPathOrder) {
    std::vector<Handle<AudioSource>> game{source("Sound 0"), source("Sound 1"), source("Sound 2", "blip")};
    audio->registerList("ui", {});
    audio->registerList("game", game);
    game[2]->setPitch(1.25f);
    // Played in the reverse of list order, so the sorted indices and paths below cannot come from
    // the order of the plays.
    game[2]->play();
    game[0]->setVolume(0.5f);
    game[0]->play();
    frames(1);

    Json whole = Json::object();
    audio->dump(whole);
    EXPECT_EQ(whole["sounds"], Json::parse(R"({
        "lists": {"game": [0, 2], "ui": []},
        "playing": [{"source": "Sound 0", "clip": "half second", "pitch": 1.0, "volume": 0.5},
                    {"source": "Sound 2", "clip": "blip", "pitch": 1.25, "volume": 1.0}]})"));

    frames(4); // the 0.1 s blip at pitch 1.25 lasts 4.8 frames
    whole = Json::object();
    audio->dump(whole);
    EXPECT_EQ(whole["sounds"]["lists"]["game"], Json::parse("[0]"));
    EXPECT_EQ(whole["sounds"]["playing"].size(), 1u);
}

TEST_F(AudioSourceTest, TheSilentBackendRecordsWhatPlayed) {
    auto s = source("Jump", "blip");
    s->setPitch(0.8f);
    // Moves the frame counter off zero, so the recorded frame has to be that of the play.
    frames(2);
    s->play();
    ASSERT_EQ(audio->played().size(), 1u);
    const auto& p = audio->played()[0];
    EXPECT_EQ(p.frame, 2u);
    EXPECT_EQ(p.source, "Jump");
    EXPECT_EQ(p.clip, "blip");
    EXPECT_FLOAT_EQ(p.pitch, 0.8f);
    EXPECT_EQ(std::string(audio->backendName()), "silent");
}

} // namespace
