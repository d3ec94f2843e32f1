/*
 * Gives audio tests an engine whose clips come from a known clips.json, plus helpers to create
 * sources and compare rendered samples. SetUp() writes the clips, adds the audio system and loads
 * the library, in that order, so tests can use `audio` straight away.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Object.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

// Clips with exact lengths: at 1/60 s frames, "half second" lasts 30 frames at pitch 1.
inline const char* kFixtureClips = R"({
  "half second": {"length": 0.5, "attack": 0, "decay": 0, "sustain": 1, "release": 0},
  "blip": {"wave": "square", "frequency": 880, "length": 0.1}
})";

// An engine with a silent audio system reading clips from a temporary folder.
class AudioFixture : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dir.write("audio/clips.json", kFixtureClips);
        // The engine takes over the system; `audio` is a plain pointer to it and must not be
        // deleted.
        audio = engine_->addSystem(std::make_unique<engine::AudioSystem>(dir.file("audio"), false));
        std::string error;
        ASSERT_TRUE(audio->clips().load(error)) << error;
    }
    // Only attaches the source and names its clip; starting it is left to the test.
    engine::Handle<engine::AudioSource> source(const std::string& name,
                                               const std::string& clip = "half second") {
        auto o = world().createObject(name);
        auto s = o->addComponent<engine::AudioSource>();
        s->clip = clip;
        return s;
    }
    TempDir dir;
    engine::AudioSystem* audio = nullptr;
};

// Hashes bit patterns in order, so swapped samples or 0.0 against -0.0 normally change the result.
// The unsigned product wraps by design.
inline uint64_t hashSamples(const std::vector<float>& s) {
    uint64_t h = 1469598103934665603ull;
    for (float f : s) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}
