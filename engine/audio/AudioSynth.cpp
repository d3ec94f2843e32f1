#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// splitmix64, local to the clip so synthesis never touches the game's random numbers.
struct NoiseSource {
    uint64_t state;
    float next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) -
                                  1.0); // [-1, 1)
    }
};

struct Oscillator {
    double phase = 0; // 0..1
    float held = 0;   // the noise wave's current value

    float sample(Waveform w, float duty) const {
        switch (w) {
        case Waveform::Sine:
            return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square:
            return phase < duty ? 1.0f : -1.0f;
        case Waveform::Saw:
            return static_cast<float>(2 * phase - 1);
        case Waveform::Triangle:
            return static_cast<float>(4 * std::fabs(phase - 0.5) - 1);
        case Waveform::Noise:
            return held;
        }
        return 0;
    }
    void step(Waveform w, double cyclesPerSample, NoiseSource& rng) {
        // Noise changes value twice a period, so its frequency sets how high it sounds.
        const double before = phase;
        phase += cyclesPerSample;
        if (w == Waveform::Noise && (std::floor(before * 2) != std::floor(phase * 2))) held = rng.next();
        phase -= std::floor(phase);
    }
};

float envelope(const AudioClipSettings& s, double t, double noteLen) {
    if (t < s.attack) return static_cast<float>(t / s.attack);
    if (t < s.attack + s.decay) return static_cast<float>(1 - (1 - s.sustain) * (t - s.attack) / s.decay);
    const double releaseAt = noteLen - s.release;
    if (t < releaseAt) return s.sustain;
    return s.release > 0 ? static_cast<float>(s.sustain * std::max(0.0, (noteLen - t) / s.release)) : 0.0f;
}

} // namespace

AudioClip AudioSynth::render(const std::string& name, const AudioClipSettings& s) {
    AudioClip clip;
    clip.name = name;
    clip.channels = 1;
    const size_t total = static_cast<size_t>(std::llround(static_cast<double>(s.length) * AudioClip::kRate));
    clip.samples.assign(total, 0.0f);

    NoiseSource rng{s.seed};
    const size_t notes = s.notes.size();
    const size_t perNote = total / notes;
    const double rate = AudioClip::kRate;
    for (size_t n = 0; n < notes; ++n) {
        const size_t begin = n * perNote;
        const size_t end = n + 1 == notes ? total : begin + perNote; // the last note takes the rounding
        const double noteLen = static_cast<double>(end - begin) / rate;
        const double transpose = std::exp2(s.notes[n] / 12.0);
        const double f0 = s.frequency * transpose;
        const double f1 = s.slideTo > 0 ? s.slideTo * transpose : f0;
        Oscillator a, b;
        a.held = rng.next();
        b.held = rng.next();
        for (size_t i = begin; i < end; ++i) {
            const double t = static_cast<double>(i - begin) / rate;
            double f = f0 * std::pow(f1 / f0, t / noteLen);
            if (s.vibratoRate > 0 && s.vibratoDepth > 0)
                f *= std::exp2(s.vibratoDepth / 12.0 * std::sin(kTwoPi * s.vibratoRate * t));
            float v = a.sample(s.wave, s.duty);
            a.step(s.wave, f / rate, rng);
            if (s.overtone > 0) {
                v = (v + s.overtoneMix * b.sample(s.wave, s.duty)) / (1 + s.overtoneMix);
                b.step(s.wave, f * s.overtone / rate, rng);
            }
            if (s.noise > 0) v = v * (1 - s.noise) + rng.next() * s.noise;
            clip.samples[i] = std::clamp(v * envelope(s, t, noteLen) * s.volume, -1.0f, 1.0f);
        }
    }
    return clip;
}

} // namespace engine
