/*
 * Renders a clip's settings into samples, one note after another. render() divides the length
 * among the notes, turns each note's semitones into a start frequency and a per-sample slide
 * factor, and gives its stretch of the buffer to a loop picked from a table by waveform and
 * extras. One noise generator, seeded from the settings, runs through the notes in turn, so the
 * order and number of its draws are part of the result.
 */
#include "engine/audio/AudioSynth.h"

#include <algorithm>
#include <array>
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
        // The top 53 bits over 2^52 span [0, 2) before the 1 is taken off.
        return static_cast<float>(static_cast<double>(z >> 11) / static_cast<double>(1ull << 52) -
                                  1.0); // [-1, 1)
    }
};

// Phases stay in [0, 1), so truncation is floor and costs no libm call.
inline double wrap(double phase) {
    // A high frequency can step over several periods at once: 2.25 becomes 0.25.
    return phase >= 1 ? phase - static_cast<double>(static_cast<int64_t>(phase)) : phase;
}

template <Waveform W> struct Oscillator {
    double phase = 0; // 0..1
    float held = 0;   // the noise wave's current value

    float sample(float duty) const {
        if constexpr (W == Waveform::Sine) return static_cast<float>(std::sin(kTwoPi * phase));
        // High for the first `duty` of the period: at 0.25, a quarter high and three quarters low.
        if constexpr (W == Waveform::Square) return phase < duty ? 1.0f : -1.0f;
        if constexpr (W == Waveform::Saw) return static_cast<float>(2 * phase - 1);
        // Starts at its peak: phase 0 gives 1, 0.25 gives 0, 0.5 gives -1.
        if constexpr (W == Waveform::Triangle) return static_cast<float>(4 * std::fabs(phase - 0.5) - 1);
        if constexpr (W == Waveform::Noise) return held;
        return 0;
    }
    void step(double cyclesPerSample, NoiseSource& rng) {
        // Kept unwrapped for the noise test below: from 0.9 by 0.2 it is 1.1, whose half-period
        // number 2 differs from 1, so a new value is drawn.
        const double next = phase + cyclesPerSample;
        // Noise changes value twice a period, so its frequency sets how high it sounds.
        if constexpr (W == Waveform::Noise)
            if (static_cast<int64_t>(phase * 2) != static_cast<int64_t>(next * 2)) held = rng.next();
        phase = wrap(next);
    }
};

// One note's envelope with its divisions done once.
struct Envelope {
    double attack, decayEnd, releaseAt, noteLen;
    double perAttack, decaySlope, perRelease;
    float sustain;

    // A stage of no length gets a factor of 0 in place of a division by zero. at() never uses that
    // factor, since the stage starts and ends at the same time.
    Envelope(const AudioClipSettings& s, double len)
        : attack(s.attack), decayEnd(s.attack + s.decay), releaseAt(len - s.release), noteLen(len),
          perAttack(s.attack > 0 ? 1 / static_cast<double>(s.attack) : 0),
          decaySlope(s.decay > 0 ? (1 - s.sustain) / static_cast<double>(s.decay) : 0),
          perRelease(s.release > 0 ? 1 / static_cast<double>(s.release) : 0), sustain(s.sustain) {}

    // The tests run in order, so in a note too short for every stage, attack and decay win over
    // release. Release falls from the sustain level to 0 at the note's end: with a release of 0.1
    // s, half the sustain is left 0.05 s before it.
    float at(double t) const {
        if (t < attack) return static_cast<float>(t * perAttack);
        if (t < decayEnd) return static_cast<float>(1 - (t - attack) * decaySlope);
        if (t < releaseAt) return sustain;
        return static_cast<float>(sustain * std::max(0.0, (noteLen - t) * perRelease));
    }
};

struct Note {
    double f0, slideStep; // Hz at the start, factor per sample
    double noteLen;
};

// The slide is exponential: each sample multiplies the frequency by the same step. The vibrato's sine turns
// as a unit vector, and its factor is exact every few samples and linear between (vibratos are far slower).
constexpr size_t kVibratoBlock = 16;

// Specialised on the wave and on which extras the clip has, so the loop carries no tests it does not need.
template <Waveform W, bool vibrato, bool overtone, bool noise>
void renderNote(const AudioClipSettings& s, const Note& note, float* out, size_t count, NoiseSource& rng) {
    constexpr double rate = AudioClip::kRate, perRate = 1 / rate;
    Oscillator<W> a, b;
    // Drawn for every waveform, even where `held` is not used. Dropping either draw would shift
    // all later noise of the clip.
    a.held = rng.next();
    b.held = rng.next();
    const Envelope env(s, note.noteLen);
    // The angle the vibrato turns in one block: at 5 Hz and 48 kHz, 16 samples are about 0.0105
    // radians.
    const double turn = kTwoPi * s.vibratoRate * perRate * kVibratoBlock;
    const double turnCos = std::cos(turn), turnSin = std::sin(turn);
    // Semitones to octaves, as exp2() below needs: a depth of 12 swings between half and double
    // the frequency.
    const float depth = s.vibratoDepth / 12.0f;
    // Keeps wave plus overtone within -1..1: a mix of 1 halves the sum.
    const float mixScale = 1 / (1 + s.overtoneMix);
    double glide = note.f0 * perRate, vc = 1, vs = 0;
    double vibrate = 1, vibrateNext = 1, vibrateStep = 0;
    for (size_t i = 0; i < count; ++i) {
        double cycles = glide;
        glide *= note.slideStep;
        if constexpr (vibrato) {
            if (i % kVibratoBlock == 0) {
                // The vector is turned first, so `vibrateNext` is the factor at the block's end,
                // and the last block's end becomes this one's start. The factor therefore runs on
                // without a jump, starting from 1.
                const double c = vc * turnCos - vs * turnSin;
                vs = vs * turnCos + vc * turnSin;
                vc = c;
                vibrate = vibrateNext;
                vibrateNext = std::exp2(depth * static_cast<float>(vs));
                vibrateStep = (vibrateNext - vibrate) / kVibratoBlock;
            }
            cycles *= vibrate;
            vibrate += vibrateStep;
        }
        // Sampled before stepping, so the note's first sample is at phase 0.
        float v = a.sample(s.duty);
        a.step(cycles, rng);
        if constexpr (overtone) {
            v = (v + s.overtoneMix * b.sample(s.duty)) * mixScale;
            // `cycles` already holds slide and vibrato, so the overtone keeps its ratio to the
            // main wave.
            b.step(cycles * s.overtone, rng);
        }
        if constexpr (noise) v = v * (1 - s.noise) + rng.next() * s.noise;
        out[i] = std::clamp(v * env.at(static_cast<double>(i) * perRate) * s.volume, -1.0f, 1.0f);
    }
}

using NoteRenderer = void (*)(const AudioClipSettings&, const Note&, float*, size_t, NoiseSource&);

// Ordered as the bits vibrato 4, overtone 2, noise 1, which rendererFor() adds up: vibrato with
// noise is entry 5.
template <Waveform W> constexpr std::array<NoteRenderer, 8> renderersOf() {
    return {renderNote<W, false, false, false>, renderNote<W, false, false, true>,
            renderNote<W, false, true, false>,  renderNote<W, false, true, true>,
            renderNote<W, true, false, false>,  renderNote<W, true, false, true>,
            renderNote<W, true, true, false>,   renderNote<W, true, true, true>};
}

// Rows must follow the numbering of Waveform, because the enum's value is the index.
constexpr std::array<std::array<NoteRenderer, 8>, 5> kRenderers{
    renderersOf<Waveform::Sine>(), renderersOf<Waveform::Square>(), renderersOf<Waveform::Saw>(),
    renderersOf<Waveform::Triangle>(), renderersOf<Waveform::Noise>()};

NoteRenderer rendererFor(const AudioClipSettings& s) {
    // Vibrato without a rate or without a depth changes nothing, so either being 0 picks the plain
    // loop.
    const bool vibrato = s.vibratoRate > 0 && s.vibratoDepth > 0;
    const bool overtone = s.overtone > 0, noise = s.noise > 0;
    return kRenderers[static_cast<size_t>(s.wave)][vibrato * 4 + overtone * 2 + noise];
}

} // namespace

AudioClip AudioSynth::render(const std::string& name, const AudioClipSettings& s) {
    AudioClip clip;
    clip.name = name;
    clip.channels = 1;
    const size_t total = static_cast<size_t>(std::llround(static_cast<double>(s.length) * AudioClip::kRate));
    clip.samples.assign(total, 0.0f);

    NoiseSource rng{s.seed};
    const NoteRenderer renderNote = rendererFor(s);
    const size_t notes = s.notes.size();
    // The settings must hold at least one note, as their count divides here. 1000 samples over 3
    // notes give 333, 333 and 334.
    const size_t perNote = total / notes;
    const double rate = AudioClip::kRate;
    for (size_t n = 0; n < notes; ++n) {
        const size_t begin = n * perNote;
        const size_t end = n + 1 == notes ? total : begin + perNote; // the last note takes the rounding
        const double noteLen = static_cast<double>(end - begin) / rate;
        const double transpose = std::exp2(s.notes[n] / 12.0);
        const double f0 = s.frequency * transpose;
        // The target is transposed with the start, so each note slides over the same interval.
        const double f1 = s.slideTo > 0 ? s.slideTo * transpose : f0;
        const double samples = noteLen * rate;
        // The n-th root of the whole ratio, so n multiplications lead from f0 to f1. Equal ends
        // give exactly 1 and no drift.
        const double slideStep = f1 == f0 ? 1.0 : std::pow(f1 / f0, 1.0 / samples);
        renderNote(s, Note{f0, slideStep, noteLen}, clip.samples.data() + begin, end - begin, rng);
    }
    return clip;
}

} // namespace engine
