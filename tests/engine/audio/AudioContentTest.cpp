/*
 * Runs audio through the whole game host and through the installer that chooses an output backend.
 * The host tests write a small content folder, start a GameHost on it, load a generated scene and
 * inspect either the dump or the error text. The device tests select an SDL driver through the
 * environment before installing audio, then check which backend came up.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioFixture.h"
#include "app/common/GameHost.h"
#include "engine/audio/AudioInstall.h"

using namespace engine;

namespace {

class AudioContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // These files must be in place before a host starts; a test that needs other clips
        // overwrites clips.json first.
        dir.write("build.json", R"({"scenes": ["Sounds"]})");
        dir.write("layers.json", R"({"Default": 0})");
        dir.write("audio/clips.json", kFixtureClips);
    }
    app::HostOptions options() const {
        app::HostOptions o;
        o.contentDir = dir.path();
        o.memoryStore = true;
        return o;
    }
    // Wraps the given component JSON in a child object, so errors and dumps have to show the path
    // "Audio/Ambient" and not just a name. Each call replaces the scene file and returns its path.
    std::string sceneWith(const std::string& components) {
        const std::string path = dir.file("scenes/Sounds.json");
        dir.write("scenes/Sounds.json",
                  R"({"objects": [{"name": "Audio", "children": [{"name": "Ambient", "components": [)" +
                      components + "]}]}]}");
        return path;
    }
    TempDir dir;
};

TEST_F(AudioContentTest, ScenesPlayTheirSourcesAndTheDumpShowsThem) {
    app::GameHost host(options());
    std::string error;
    ASSERT_TRUE(host.start(error)) << error;
    ASSERT_TRUE(host.loadSceneFile(sceneWith(R"({"type": "AudioSource", "clip": "half second", "loop": true,
                                                 "playOnAwake": true, "volume": 0.8})"),
                                   error))
        << error;
    // 90 frames at 1/60 s make 1.5 s, three times the clip's length, so it can still be playing
    // only because it loops.
    host.runFrames(90, 1.0 / 60);
    const Json d = host.dump();
    EXPECT_EQ(d["sounds"]["playing"],
              Json::parse(R"([{"source": "Audio/Ambient", "clip": "half second", "pitch": 1.0,
                                                        "volume": 0.8}])"));
    // Index 1 is the child "Ambient"; its parent "Audio" comes before it.
    const Json& fields = d["objects"][1]["components"]["AudioSource"];
    EXPECT_EQ(fields["isPlaying"], true) << fields.dump();
    // Loop passes do not count as new plays.
    EXPECT_EQ(fields["playCount"], 1) << fields.dump();
}

TEST_F(AudioContentTest, AnUnknownClipIsALoadErrorNamingFileObjectAndField) {
    app::GameHost host(options());
    std::string error;
    ASSERT_TRUE(host.start(error)) << error;
    // The clip name is misspelt on purpose and matches nothing in the fixture's clips.
    const std::string path = sceneWith(R"({"type": "AudioSource", "clip": "hit impcat"})");
    EXPECT_FALSE(host.loadSceneFile(path, error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("Audio/Ambient"), std::string::npos) << error;
    EXPECT_NE(error.find("field \"clip\""), std::string::npos) << error;
    EXPECT_NE(error.find("no sound clip \"hit impcat\""), std::string::npos) << error;
}

TEST_F(AudioContentTest, ABrokenClipFileStopsTheGame) {
    dir.write("audio/clips.json", R"({"hit impact": {"length": -1}})");
    app::GameHost host(options());
    std::string error;
    // A bad clip file is reported by start(), before any scene is loaded.
    EXPECT_FALSE(host.start(error));
    EXPECT_NE(error.find(dir.file("audio/clips.json") + ": clip \"hit impact\": \"length\""),
              std::string::npos)
        << error;
}

// SDL reads the driver name when the audio subsystem starts, so the environment picks the device.
class AudioDriver {
  public:
    // The last argument makes setenv replace a value that is already set.
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

TEST(AudioDevice, ADeviceThatCannotOpenFallsBackToSilence) {
    // Declared before the engine, so it is destroyed after it and the variable stays set for the
    // engine's whole life.
    AudioDriver driver("no-such-driver");
    Engine e;
    SubsystemOptions device;
    device.audioDevice = true;
    installAudio(e, device);
    ASSERT_NE(e.system<AudioSystem>(), nullptr);
    EXPECT_EQ(std::string(e.system<AudioSystem>()->backendName()), "silent");
}

TEST(AudioDevice, TheDummyDriverOpensAsADevice) {
    AudioDriver driver("dummy");
    Engine e;
    SubsystemOptions device;
    device.audioDevice = true;
    installAudio(e, device);
    auto* audio = e.system<AudioSystem>();
    // An SDL build may lack the dummy driver; audio then does not run on a device and there is
    // nothing to check.
    if (std::string(audio->backendName()) != "device") GTEST_SKIP() << "SDL has no dummy audio driver here";
    auto clip = std::make_shared<AudioClip>();
    clip->samples.assign(AudioClip::kRate * 10, 0.1f);
    audio->mixer().play(1, clip, 1, 1, false);
    EXPECT_TRUE(audio->mixer().playing(1)); // ten seconds: the device thread cannot have finished it
    audio->mixer().stop(1);
    // stop() must show at once on this thread, without waiting for the device to ask for another
    // block.
    EXPECT_FALSE(audio->mixer().playing(1));
}

} // namespace
