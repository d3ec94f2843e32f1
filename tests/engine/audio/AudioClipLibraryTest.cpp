/*
 * Checks how clips are found, made and reported, whether they come from entries in clips.json or
 * from WAV files beside it. Each test writes its content to a temporary folder, builds a library
 * over that folder, calls load() and then usually asks for clips with get(). Mistakes in
 * clips.json surface in load(), while a damaged WAV file surfaces when its clip is requested. WAV
 * input is generated by a small writer, so rates, channels and levels are known exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/audio/AudioClipLibrary.h"

using namespace engine;

namespace {

// A 16-bit PCM WAV file: just enough of the header for SDL to read it.
void writeWav(const std::string& path, int rate, int channels, const std::vector<int16_t>& samples) {
    // WAV numbers are little-endian. Shifting out the lowest byte first gives that order on any
    // host: 36 is written as the bytes 36, 0, 0, 0.
    auto u32 = [](std::string& s, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            s += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [](std::string& s, uint16_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>(v >> 8);
    };
    // The samples of all channels are already in the vector, so two bytes for each give the whole
    // data size without the channel count.
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    std::string h = "RIFF";
    // The RIFF size covers everything after this field: 4 bytes for "WAVE", 24 for the format
    // chunk and 8 for the data header make 36, plus the samples.
    u32(h, 36 + bytes);
    h += "WAVEfmt ";
    u32(h, 16);
    u16(h, 1); // PCM
    u16(h, static_cast<uint16_t>(channels));
    u32(h, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 48000 Hz stereo gives 192000 and 4.
    u32(h, static_cast<uint32_t>(rate * channels * 2));
    u16(h, static_cast<uint16_t>(channels * 2));
    u16(h, 16);
    h += "data";
    u32(h, bytes);
    for (int16_t s : samples)
        u16(h, static_cast<uint16_t>(s));
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a library reads it.
    std::ofstream(path, std::ios::binary) << h;
}

class ClipLibraryTest : public ::testing::Test {
  protected:
    // Each call overwrites clips.json and uses a new library, so one test can try several bad
    // texts in a row.
    std::string loadError(const std::string& clipsJson) {
        dir.write("audio/clips.json", clipsJson);
        AudioClipLibrary lib(dir.file("audio"));
        std::string error;
        EXPECT_FALSE(lib.load(error));
        return error;
    }
    TempDir dir;
};

TEST_F(ClipLibraryTest, ClipFileErrorsNameTheFileAndTheClip) {
    const std::string path = dir.file("audio/clips.json");
    std::string e = loadError("{\"a\": {");
    EXPECT_NE(e.find(path), std::string::npos) << e;
    EXPECT_NE(e.find("not valid JSON"), std::string::npos) << e;

    e = loadError("[1]");
    EXPECT_NE(e.find(path), std::string::npos) << e;

    // A valid clip comes first, so the message has to single out the bad one.
    e = loadError(R"({"fine": {}, "hit impact": {"wave": "organ"}})");
    EXPECT_NE(e.find(path + ": clip \"hit impact\": \"wave\""), std::string::npos) << e;

    e = loadError(R"({"../escape": {}})");
    EXPECT_NE(e.find("clip \"../escape\""), std::string::npos) << e;
}

TEST_F(ClipLibraryTest, UnknownClipNamesBothPlacesLooked) {
    dir.write("audio/clips.json", R"({"known": {}})");
    AudioClipLibrary lib(dir.file("audio"));
    std::string error;
    ASSERT_TRUE(lib.load(error)) << error;
    EXPECT_FALSE(lib.get("missing", error));
    EXPECT_NE(error.find("\"missing\""), std::string::npos) << error;
    EXPECT_NE(error.find(dir.file("audio/clips.json")), std::string::npos) << error;
    EXPECT_NE(error.find(dir.file("audio/missing.wav")), std::string::npos) << error;
    // "known" does exist, so this fails if the "../" is stripped or ignored.
    EXPECT_FALSE(lib.get("../known", error));
}

TEST_F(ClipLibraryTest, MissingClipFileMeansNoClipsAndClipsAreMadeOnce) {
    AudioClipLibrary empty(dir.file("audio"));
    std::string error;
    // Neither the folder nor clips.json exists yet, and load() still succeeds.
    EXPECT_TRUE(empty.load(error));
    EXPECT_TRUE(empty.entryNames().empty());

    dir.write("audio/clips.json", R"({"b": {"length": 0.2}, "a": {}})");
    AudioClipLibrary lib(dir.file("audio"));
    ASSERT_TRUE(lib.load(error)) << error;
    // Names come back in file order, not sorted.
    EXPECT_EQ(lib.entryNames(), (std::vector<std::string>{"b", "a"}));
    auto first = lib.get("b", error);
    ASSERT_TRUE(first) << error;
    // 0.2 s at 48000 frames per second is 9600 frames.
    EXPECT_EQ(first->frames(), 9600u);
    EXPECT_EQ(lib.get("b", error), first);
}

TEST_F(ClipLibraryTest, WavFilesAreConvertedToTheMixerFormat) {
    // std::ofstream creates no folders, so audio/ has to exist before writeWav runs.
    std::filesystem::create_directories(dir.file("audio"));
    // Mono at half the mixer's rate: twice as many frames after conversion, the level kept.
    writeWav(dir.file("audio/low.wav"), 24000, 1, std::vector<int16_t>(2400, 16384));
    // Stereo at the mixer's rate: the sides stay apart.
    std::vector<int16_t> lr;
    for (int i = 0; i < 480; ++i)
        lr.insert(lr.end(), {8192, -8192});
    writeWav(dir.file("audio/wide.wav"), 48000, 2, lr);

    AudioClipLibrary lib(dir.file("audio"));
    std::string error;
    ASSERT_TRUE(lib.load(error)) << error;
    auto low = lib.get("low", error);
    ASSERT_TRUE(low) << error;
    EXPECT_EQ(low->channels, 1);
    // 2400 frames at 24000 Hz last 0.1 s, which is 4800 frames at 48000 Hz; the margin leaves room
    // for the resampler. The level is read in the middle, away from the edges, where 16384 / 32768
    // is 0.5.
    EXPECT_NEAR(static_cast<double>(low->frames()), 4800, 16);
    EXPECT_NEAR(low->samples[low->frames() / 2], 0.5f, 0.01f);

    auto wide = lib.get("wide", error);
    ASSERT_TRUE(wide) << error;
    EXPECT_EQ(wide->channels, 2);
    EXPECT_EQ(wide->frames(), 480u);
    // Samples are interleaved, so 100 and 101 are the left and right sides of frame 50, and 8192 /
    // 32768 is 0.25.
    EXPECT_FLOAT_EQ(wide->samples[100], 0.25f);
    EXPECT_FLOAT_EQ(wide->samples[101], -0.25f);
}

TEST_F(ClipLibraryTest, AWavFileReplacesTheEntryOfTheSameName) {
    dir.write("audio/clips.json", R"({"door": {"length": 1}})");
    writeWav(dir.file("audio/door.wav"), 48000, 1, std::vector<int16_t>(100, 1000));
    AudioClipLibrary lib(dir.file("audio"));
    std::string error;
    ASSERT_TRUE(lib.load(error)) << error;
    auto door = lib.get("door", error);
    ASSERT_TRUE(door) << error;
    // The one-second entry would have 48000 frames, so 100 shows that the WAV file won.
    EXPECT_EQ(door->frames(), 100u);
}

TEST_F(ClipLibraryTest, ABrokenWavFileIsAnErrorNamingIt) {
    dir.write("audio/cracked.wav", "RIFF....WAVEjunk");
    AudioClipLibrary lib(dir.file("audio"));
    std::string error;
    // The broken file does not make load() fail; the error appears in get().
    ASSERT_TRUE(lib.load(error)) << error;
    EXPECT_FALSE(lib.get("cracked", error));
    EXPECT_NE(error.find(dir.file("audio/cracked.wav")), std::string::npos) << error;
    EXPECT_NE(error.find("\"cracked\""), std::string::npos) << error;
}

TEST_F(ClipLibraryTest, AWavFileWithAnEmptyDataChunkHoldsNoSamples) {
    writeWav(dir.file("audio/silent.wav"), 48000, 1, {});
    AudioClipLibrary lib(dir.file("audio"));
    std::string error;
    ASSERT_TRUE(lib.load(error)) << error;
    EXPECT_FALSE(lib.get("silent", error));
    EXPECT_NE(error.find("silent.wav"), std::string::npos) << error;
}

} // namespace
