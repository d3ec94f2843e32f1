/*
 * Checks the sound content as a whole: both lists have their full length, the right entries loop,
 * and every clip loads, can be heard and differs from the others. The test first gathers the game
 * list, the interface list and the ambient music into one labelled list, then runs the same clip
 * checks over it. The labels let a failure name the entry, and for a duplicate also the entry it
 * repeats.
 */
#include <cmath>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/core/presentation/AudioManager.h"
#include "game/core/presentation/UIAudioManager.h"

using engine::AudioSource;

namespace {

// Folds the bit pattern of each sample into one number, so order matters as well as content. The
// multiplication is meant to wrap, which is well defined for unsigned integers.
uint64_t hashSamples(const std::vector<float>& s) {
    uint64_t h = 1469598103934665603ull;
    for (float f : s) {
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

// Largest distance from zero on either side of the wave; an empty clip gives 0 and so counts as
// silent.
float peak(const std::vector<float>& s) {
    float p = 0;
    for (float f : s)
        p = std::max(p, std::fabs(f));
    return p;
}

class SoundListContentTest : public PresentationFixture {};

TEST_F(SoundListContentTest, TheListsHoldEveryIndexWithADistinctAudibleClip) {
    load("audio.json");
    auto* audio = engine::AudioSystem::find();
    ASSERT_NE(audio, nullptr);
    const auto* gameList = audio->list("game");
    const auto* uiList = audio->list("ui");
    ASSERT_NE(gameList, nullptr);
    ASSERT_NE(uiList, nullptr);
    // Fatal on a mismatch, because the fixed indices used further down rely on these sizes.
    ASSERT_EQ(gameList->size(), 48u);
    ASSERT_EQ(uiList->size(), 4u);
    EXPECT_EQ(object("AudioManager").name, "AudioManager"); // the hero looks it up by this name

    // The looping roles: Invincible, boss and level tracks, the scrape, and the region loops.
    const std::set<size_t> loops = {10, 17, 18, 21, 36, 38, 39, 43};
    std::vector<std::pair<std::string, const AudioSource*>> all;
    for (size_t i = 0; i < gameList->size(); ++i) {
        const auto& s = (*gameList)[i];
        ASSERT_TRUE(s.alive()) << "game entry " << i;
        EXPECT_EQ(s->loop, loops.count(i) == 1) << "game entry " << i << " (" << s->clip.name << ")";
        all.push_back({"game " + std::to_string(i), s.get()});
    }
    for (size_t i = 0; i < uiList->size(); ++i) {
        ASSERT_TRUE((*uiList)[i].alive()) << "ui entry " << i;
        EXPECT_FALSE((*uiList)[i]->loop) << "ui entry " << i;
        all.push_back({"ui " + std::to_string(i), (*uiList)[i].get()});
    }
    const auto& ambient = game::AudioManager::instanceAudioManager->ambientMusic;
    ASSERT_TRUE(ambient.alive());
    EXPECT_TRUE(ambient->loop);
    all.push_back({"ambient", ambient.get()});

    std::map<uint64_t, std::string> seen;
    for (const auto& [where, source] : all) {
        std::string error;
        auto clip = audio->clips().get(source->clip.name, error);
        ASSERT_TRUE(clip) << where << ": " << error;
        EXPECT_GT(peak(clip->samples), 0.05f) << where << " (" << source->clip.name << ") is silent";
        EXPECT_GT(source->volume, 0.0f) << where;
        // emplace keeps the first entry under a hash, so on a repeat fresh is false and it->second
        // names the earlier sound.
        const auto [it, fresh] = seen.emplace(hashSamples(clip->samples), where);
        EXPECT_TRUE(fresh) << where << " sounds the same as " << it->second;
    }
    // The long, musical entries: death music, boss and level tracks.
    for (size_t i : {12u, 17u, 18u}) {
        std::string error;
        // The loop above has already required each of these clips to load, so the result can be
        // dereferenced.
        EXPECT_GE(audio->clips().get((*gameList)[i]->clip.name, error)->seconds(), 3.0) << "game entry " << i;
    }
}

} // namespace
