#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// A synthesised sound described by a few numbers: one entry of content/audio/clips.json.
//   "name": {"wave": "square", "frequency": 220, "slideTo": 110, "length": 0.25,
//            "attack": 0.01, "decay": 0.05, "sustain": 0.5, "release": 0.1,
//            "noise": 0.2, "volume": 0.8, "duty": 0.5, "overtone": 1.5, "overtoneMix": 0.5,
//            "vibratoRate": 6, "vibratoDepth": 0.3, "notes": [0, 4, 7], "seed": 3}
// Every key is optional. The clip is `notes` played one after another (semitones above `frequency`), each
// note length / notes.size() seconds long with its own envelope and its own slide towards `slideTo`
// (transposed alike). "noise" waves are sample-and-hold noise at twice the frequency; `noise` mixes white
// noise into any wave. The noise is seeded from the clip name unless `seed` is given. attack + decay +
// release must fit in a note. A WAV file of the clip's name beside clips.json replaces the entry.
struct AudioClipSettings {
    Waveform wave = Waveform::Sine;
    float frequency = 440; // Hz
    float slideTo = 0;     // Hz at each note's end; 0 keeps the pitch
    float length = 0.3f;   // seconds, all notes
    float attack = 0.005f; // seconds
    float decay = 0.02f;   // seconds
    float sustain = 0.7f;  // level 0..1 held until the release
    float release = 0.02f; // seconds at each note's end
    float noise = 0;       // share of white noise 0..1
    float volume = 0.8f;   // peak 0..1
    float duty = 0.5f;     // share of a square period spent high
    float overtone = 0;    // frequency ratio of a second tone; 0 = none
    float overtoneMix = 0.5f;
    float vibratoRate = 0;  // Hz
    float vibratoDepth = 0; // semitones
    std::vector<float> notes{0};
    uint64_t seed = 0;

    float noteLength() const { return length / static_cast<float>(notes.size()); }

    // Fills `out` from one entry; false with a message naming the key at fault.
    static bool parse(const std::string& clipName, const Json& j, AudioClipSettings& out, std::string& error);
};

} // namespace engine
