/*
 * Turns one JSON object into checked synthesis settings. parse() starts from the defaults, handles
 * wave, notes and seed separately, and sends other keys through a table of numeric fields and
 * limits. Rules that link several fields run after the loop, since keys may come in any order. The
 * result is built in a local and moved to the caller only on success, so a failed parse leaves the
 * caller's settings unchanged.
 */
#include "engine/audio/AudioClipSettings.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// One row ties a JSON key to the field it fills and its inclusive limits. A new setting must also
// join keyOf() in the clip cache, or clips differing only in it would share one key.
struct NumberKey {
    const char* key;
    float AudioClipSettings::*member;
    float min, max;
};

// The numeric keys and the ranges that keep a clip audible and finite.
constexpr std::array kNumbers{
    NumberKey{"frequency", &AudioClipSettings::frequency, 20, 20000},
    NumberKey{"slideTo", &AudioClipSettings::slideTo, 0, 20000},
    NumberKey{"length", &AudioClipSettings::length, 0.01f, 60},
    NumberKey{"attack", &AudioClipSettings::attack, 0, 60},
    NumberKey{"decay", &AudioClipSettings::decay, 0, 60},
    NumberKey{"sustain", &AudioClipSettings::sustain, 0, 1},
    NumberKey{"release", &AudioClipSettings::release, 0, 60},
    NumberKey{"noise", &AudioClipSettings::noise, 0, 1},
    NumberKey{"volume", &AudioClipSettings::volume, 0, 1},
    NumberKey{"duty", &AudioClipSettings::duty, 0.01f, 0.99f},
    NumberKey{"overtone", &AudioClipSettings::overtone, 0, 16},
    NumberKey{"overtoneMix", &AudioClipSettings::overtoneMix, 0, 1},
    NumberKey{"vibratoRate", &AudioClipSettings::vibratoRate, 0, 100},
    NumberKey{"vibratoDepth", &AudioClipSettings::vibratoDepth, 0, 24},
};

// parseWave() repeats these names in its error message, so change both together.
constexpr std::array<std::pair<const char*, Waveform>, 5> kWaves{{
    {"sine", Waveform::Sine},
    {"square", Waveform::Square},
    {"saw", Waveform::Saw},
    {"triangle", Waveform::Triangle},
    {"noise", Waveform::Noise},
}};

std::string shortNumber(float v) {
    return jsonFloat(v).dump();
}

// Gives a name the same noise in every run, which std::hash does not promise. Bytes are read as
// unsigned, so non-ASCII names hash alike whether or not char is signed.
uint64_t nameSeed(const std::string& name) {
    uint64_t h = 1469598103934665603ull; // FNV-1a
    for (unsigned char c : name)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

bool parseWave(const Json& v, Waveform& out, std::string& error) {
    if (v.is_string())
        for (const auto& [n, w] : kWaves)
            if (v.get<std::string>() == n) {
                out = w;
                return true;
            }
    error = "\"wave\": expected one of sine, square, saw, triangle, noise, not " + v.dump();
    return false;
}

bool parseNotes(const Json& v, std::vector<float>& out, std::string& error) {
    // An empty list must be refused because noteLength() divides by the number of notes.
    if (!v.is_array() || v.empty() || v.size() > 64) {
        error = "\"notes\": expected a list of 1 to 64 semitone offsets";
        return false;
    }
    // Drops the default note; otherwise [4, 7] would play as 0, 4, 7.
    out.clear();
    for (const auto& n : v) {
        if (!n.is_number() || std::fabs(n.get<double>()) > 48) {
            error = "\"notes\": expected semitone offsets between -48 and 48, not " + n.dump();
            return false;
        }
        out.push_back(n.get<float>());
    }
    return true;
}

} // namespace

bool AudioClipSettings::parse(const std::string& clipName, const Json& j, AudioClipSettings& out,
                              std::string& error) {
    if (!j.is_object()) {
        error = "expected an object of synthesis settings";
        return false;
    }
    AudioClipSettings s;
    // Set before the loop so that an explicit seed key overrides it.
    s.seed = nameSeed(clipName);
    for (const auto& [key, v] : j.items()) {
        if (key == "wave") {
            if (!parseWave(v, s.wave, error)) return false;
            continue;
        }
        if (key == "notes") {
            if (!parseNotes(v, s.notes, error)) return false;
            continue;
        }
        if (key == "seed") {
            // Refuses -1 and also 3.0, which JSON parsing stores as a floating-point number.
            if (!v.is_number_unsigned()) {
                error = "\"seed\": expected a whole number of 0 or more";
                return false;
            }
            s.seed = v.get<uint64_t>();
            continue;
        }
        const NumberKey* nk = nullptr;
        for (const auto& n : kNumbers)
            if (key == n.key) nk = &n;
        if (!nk) {
            error = "unknown key \"" + key + "\"";
            return false;
        }
        // A value that is not a number becomes NAN, which fails both comparisons below and so gets
        // the range message. Testing d < min || d > max instead would let it through.
        const double d = v.is_number() ? v.get<double>() : NAN;
        if (!(d >= nk->min && d <= nk->max)) {
            error = "\"" + key + "\": expected a number from " + shortNumber(nk->min) + " to " +
                    shortNumber(nk->max) + ", not " + v.dump();
            return false;
        }
        s.*(nk->member) = static_cast<float>(d);
    }
    // The table admits 0 to 20000, so a value such as 5 passes there and is caught here.
    if (s.slideTo > 0 && s.slideTo < 20) {
        error = "\"slideTo\": expected 0 (no slide) or a frequency of 20 Hz or more";
        return false;
    }
    // Defaults count too: a length of 0.04 alone is refused, since the default envelope takes
    // 0.005 + 0.02 + 0.02 = 0.045 s. The small tolerance absorbs float rounding when the envelope
    // exactly fills a note.
    const float envelope = s.attack + s.decay + s.release;
    if (envelope > s.noteLength() + 1e-6f) {
        error = "attack + decay + release (" + shortNumber(envelope) + " s) exceed the length of a note (" +
                shortNumber(s.noteLength()) + " s)";
        return false;
    }
    out = std::move(s);
    return true;
}

} // namespace engine
