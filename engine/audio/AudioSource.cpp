/*
 * Passes what game code asks of a sound on to the running audio system, which knows the voice by
 * this source's id. When no system is running, requests are dropped and isPlaying() is false, so
 * callers need no check of their own. Becoming enabled may start the voice, and becoming disabled
 * stops it.
 */
#include "engine/audio/AudioSource.h"

#include <atomic>

#include "engine/audio/AudioSystem.h"

namespace engine {

ENGINE_REGISTER(AudioSource)

namespace {
std::atomic<uint64_t> g_nextVoice{1};
}

// The counter is shared by the whole process and starts at 1, so each source built here gets an id
// of its own.
AudioSource::AudioSource() : voiceId_(g_nextVoice++) {}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    // Counted before the system is looked up, so a play with no system, or with an empty or
    // unloadable clip, still counts.
    ++playCount_;
    if (AudioSystem* audio = AudioSystem::find()) audio->start(*this);
}

void AudioSource::stop() {
    if (AudioSystem* audio = AudioSystem::find()) audio->stop(*this);
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = AudioSystem::find();
    return audio && audio->playing(*this);
}

void AudioSource::setVolume(float v) {
    volume = v;
    if (AudioSystem* audio = AudioSystem::find()) audio->refresh(*this);
}

void AudioSource::setPitch(float p) {
    pitch = p;
    if (AudioSystem* audio = AudioSystem::find()) audio->refresh(*this);
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::reflect(Reflector<AudioSource>& r) {
    r.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("pitch", &AudioSource::pitch)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("mute", &AudioSource::mute)
        .property("isPlaying", [](const AudioSource& s) { return s.isPlaying(); })
        .property("playCount", [](const AudioSource& s) { return s.playCount(); })
        .method("play", &AudioSource::play)
        .method("stop", &AudioSource::stop)
        .method("setVolume", &AudioSource::setVolume)
        .method("setPitch", &AudioSource::setPitch);
}

} // namespace engine
