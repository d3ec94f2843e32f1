#include "game/core/presentation/AudioManager.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "game/core/SaveKeys.h"
#include "game/core/Saves.h"

namespace game {

ENGINE_REGISTER(AudioManager)

namespace {

struct PitchRange {
    int index;
    float low, high;
};

// Entries whose pitch is drawn afresh on every effect played, whatever is played, so repeated swings,
// steps and impacts never sound identical. Drawn in this order.
constexpr std::array<PitchRange, 16> kPitchRedraw{{
    {0, 0.7f, 1.3f},
    {1, 0.7f, 1.3f},
    {2, 0.6f, 1.4f},
    {3, 0.6f, 1.4f},
    {4, 0.6f, 1.4f},
    {5, 0.6f, 1.4f},
    {6, 0.6f, 1.4f},
    {7, 0.7f, 1.3f},
    {19, 0.7f, 1.3f},
    {20, 0.7f, 1.3f},
    {23, 0.6f, 1.4f},
    {24, 0.6f, 1.4f},
    {25, 0.6f, 1.4f},
    {27, 0.7f, 1.3f},
    {28, 0.7f, 1.3f},
    {29, 0.7f, 1.3f},
}};

constexpr float kDoorVolumeOn = 0.8f;

bool settingOn(std::string_view key) {
    return Saves::hasKey(key) ? Saves::getBool(key) : true;
}

} // namespace

void AudioManager::awake() {
    instanceAudioManager = self<AudioManager>();
    sfxOn = settingOn(SaveKeys::sfx);
    musicOn = settingOn(SaveKeys::music);
    if (auto* audio = engine::AudioSystem::find()) audio->registerList("game", soundEffects);
}

void AudioManager::start() {
    if (musicOn)
        ambientMusic.call(&engine::AudioSource::play);
    else
        ambientMusic.call(&engine::AudioSource::stop);
    for (const auto& door : doorSFX)
        door.call(&engine::AudioSource::setVolume, sfxOn ? kDoorVolumeOn : 0.0f);
}

// An index the scene's list does not have is ignored rather than trusted.
const Handle<engine::AudioSource>* AudioManager::entry(int index) const {
    if (index < 0 || index >= static_cast<int>(soundEffects.size())) return nullptr;
    return &soundEffects[static_cast<size_t>(index)];
}

void AudioManager::PlaySFX(int soundToPlay) {
    if (!sfxOn) return;
    const auto* e = entry(soundToPlay);
    if (!e) return;
    e->call(&engine::AudioSource::stop);
    for (const auto& p : kPitchRedraw) {
        const auto* redrawn = entry(p.index);
        if (redrawn) redrawn->call(&engine::AudioSource::setPitch, engine::Random::range(p.low, p.high));
    }
    e->call(&engine::AudioSource::play);
}

// Stopping ignores the settings: music tracks are also stopped through here, and a track must end when
// its fight ends even with effects switched off.
void AudioManager::StopSFX(int soundToPlay) {
    if (const auto* e = entry(soundToPlay)) e->call(&engine::AudioSource::stop);
}

void AudioManager::PlayMusic(int musicToPlay) {
    if (!musicOn) return;
    const auto* e = entry(musicToPlay);
    if (!e) return;
    e->call(&engine::AudioSource::stop);
    e->call(&engine::AudioSource::play);
}

void AudioManager::StopMusic(int musicToStop) {
    if (const auto* e = entry(musicToStop)) e->call(&engine::AudioSource::stop);
}

void AudioManager::reflect(engine::Reflector<AudioManager>& r) {
    r.field("soundEffects", &AudioManager::soundEffects)
        .field("sfxOn", &AudioManager::sfxOn)
        .field("musicOn", &AudioManager::musicOn)
        .field("ambientMusic", &AudioManager::ambientMusic)
        .field("doorSFX", &AudioManager::doorSFX)
        .method("PlaySFX", &AudioManager::PlaySFX)
        .method("StopSFX", &AudioManager::StopSFX)
        .method("PlayMusic", &AudioManager::PlayMusic)
        .method("StopMusic", &AudioManager::StopMusic);
}

} // namespace game
