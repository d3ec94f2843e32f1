/*
 * Mixes clips by stepping a fractional read position through each and adding the interpolated
 * samples to a stereo buffer. Commands edit the voice map, while render() and advance() move its
 * voices on, all under one lock. A voice that ends is erased, so being in the map is what counts
 * as playing.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Keeps positions finite and never moving backwards, as they become sample indices. Pitch 0 is
// allowed and holds a voice in place, so it does not end by itself.
float AudioMixer::clampPitch(float p) {
    return std::isfinite(p) ? std::clamp(p, 0.0f, kMaxPitch) : 1.0f;
}
float AudioMixer::clampVolume(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void AudioMixer::play(VoiceId id, std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                      bool loop) {
    // Keeps empty clips out of the map: mixVoice() subtracts one from the frame count, and both
    // stepping methods take a remainder by it.
    if (!clip || clip->frames() == 0) return stop(id);
    Voice v{std::move(clip), 0, clampVolume(volume), clampPitch(pitch), loop};
    std::lock_guard g(lock_);
    voices_[id] = std::move(v);
}

void AudioMixer::stop(VoiceId id) {
    std::shared_ptr<const AudioClip> last; // freed outside the lock
    std::lock_guard g(lock_);
    if (auto it = voices_.find(id); it != voices_.end()) {
        last = std::move(it->second.clip);
        voices_.erase(it);
    }
}

void AudioMixer::stopAll() {
    // Declared before the guard, so it is destroyed after the lock is released and the clips are
    // let go outside it.
    std::map<VoiceId, Voice> gone;
    std::lock_guard g(lock_);
    gone.swap(voices_);
}

void AudioMixer::set(VoiceId id, float volume, float pitch, bool loop) {
    std::lock_guard g(lock_);
    if (auto it = voices_.find(id); it != voices_.end()) {
        it->second.volume = clampVolume(volume);
        it->second.pitch = clampPitch(pitch);
        it->second.loop = loop;
    }
}

bool AudioMixer::playing(VoiceId id) const {
    std::lock_guard g(lock_);
    return voices_.count(id) != 0;
}

double AudioMixer::position(VoiceId id) const {
    std::lock_guard g(lock_);
    auto it = voices_.find(id);
    // A looping voice can report a position at or past the clip's length, since mixVoice() wraps
    // only before reading the next sample.
    return it == voices_.end() ? -1.0 : it->second.pos;
}

size_t AudioMixer::voiceCount() const {
    std::lock_guard g(lock_);
    return voices_.size();
}

bool AudioMixer::mixVoice(Voice& v, float* out, int frames) {
    const AudioClip& c = *v.clip;
    const double n = static_cast<double>(c.frames());
    const size_t last = c.frames() - 1;
    const float* a = c.samples.data();
    const size_t ch = static_cast<size_t>(c.channels);
    for (int i = 0; i < frames; ++i) {
        if (v.pos >= n) {
            if (!v.loop) return false;
            // The remainder keeps the fraction, so loops stay in time: with 100 frames, 101.5
            // becomes 1.5. It also copes with a step longer than the clip.
            v.pos = std::fmod(v.pos, n);
        }
        const size_t i0 = static_cast<size_t>(v.pos);
        const float frac = static_cast<float>(v.pos - static_cast<double>(i0));
        // Past the last frame a loop reads its start again; a one-shot fades to silence.
        const bool wrap = i0 >= last;
        for (size_t side = 0; side < 2; ++side) {
            const size_t sc = ch == 1 ? 0 : side;
            const float x0 = a[i0 * ch + sc];
            const float x1 = wrap ? (v.loop ? a[sc] : 0.0f) : a[(i0 + 1) * ch + sc];
            // At position 2.25, neighbours 0.4 and 0.8 give 0.5 before volume. Added, not
            // assigned, because voices share the buffer.
            out[2 * i + side] += (x0 + (x1 - x0) * frac) * v.volume;
        }
        v.pos += v.pitch;
    }
    // Ends a one-shot in the block that uses it up: 100 frames at pitch 1 finish a 100-frame clip
    // now, as in advanceVoice().
    return v.loop || v.pos < n;
}

bool AudioMixer::advanceVoice(Voice& v, int64_t frames) {
    const double n = static_cast<double>(v.clip->frames());
    // One jump replaces the per-sample steps: a looping 100-frame clip at 90, pitch 2, moved 10
    // frames reaches 110 and wraps to 10.
    v.pos += static_cast<double>(v.pitch) * static_cast<double>(frames);
    if (v.pos < n) return true;
    if (!v.loop) return false;
    v.pos = std::fmod(v.pos, n);
    return true;
}

void AudioMixer::render(float* out, int frames) {
    // A negative count becomes 0 before the conversion to size_t, which would make it huge.
    std::fill(out, out + 2 * static_cast<size_t>(std::max(frames, 0)), 0.0f);
    std::lock_guard g(lock_);
    // The library keeps every clip, so erasing a voice here never frees samples on the audio thread.
    for (auto it = voices_.begin(); it != voices_.end();)
        it = mixVoice(it->second, out, frames) ? std::next(it) : voices_.erase(it);
    // Clamped after all voices are summed, so 0.8 + 0.7 - 0.6 keeps its true 0.9.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::advance(int64_t frames) {
    if (frames <= 0) return;
    std::lock_guard g(lock_);
    for (auto it = voices_.begin(); it != voices_.end();)
        it = advanceVoice(it->second, frames) ? std::next(it) : voices_.erase(it);
}

} // namespace engine
