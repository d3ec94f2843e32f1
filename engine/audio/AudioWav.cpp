/*
 * Loads a WAV through SDL and converts it in place to floats at the mixer's rate. `out` is written
 * only after every check has passed, so a failed load leaves it as it was.
 */
#include "engine/audio/AudioWav.h"

#include <SDL.h>

#include <cstring>
#include <vector>

namespace engine {

bool AudioWav::load(const std::string& path, AudioClip& out, std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &data, &length)) {
        error = path + ": not a readable WAV file (" + SDL_GetError() + ")";
        return false;
    }
    if (length == 0 || !data) { // an empty data chunk
        error = path + ": holds no samples";
        SDL_FreeWAV(data);
        return false;
    }
    if (length > (1u << 28)) { // far beyond any sound of the game; also keeps the conversion's sizes in range
        error = path + ": too large for a sound clip";
        SDL_FreeWAV(data);
        return false;
    }
    // Mono stays mono, and anything wider than stereo is mixed down to two channels.
    const int channels = spec.channels >= 2 ? 2 : 1;
    SDL_AudioCVT cvt;
    const int needed = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, channels,
                                         AudioClip::kRate);
    // Negative is an error, 0 means the data already has the right format, and 1 means it must be
    // converted.
    if (needed < 0) {
        error = path + ": cannot convert its sample format (" + SDL_GetError() + ")";
        SDL_FreeWAV(data);
        return false;
    }
    // SDL converts within the buffer, which must have room for the largest stage: `len_mult` times
    // the input.
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(cvt.len_mult));
    std::memcpy(work.data(), data, length);
    SDL_FreeWAV(data);
    size_t bytes = length;
    if (needed > 0) {
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = path + ": conversion failed (" + SDL_GetError() + ")";
            return false;
        }
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    // Cuts off an incomplete last frame: 22 bytes of stereo hold 5 floats, of which 4 are kept.
    const size_t count =
        bytes / sizeof(float) / static_cast<size_t>(channels) * static_cast<size_t>(channels);
    if (count == 0) {
        error = path + ": holds no samples";
        return false;
    }
    out.channels = channels;
    out.samples.resize(count);
    std::memcpy(out.samples.data(), work.data(), count * sizeof(float));
    return true;
}

} // namespace engine
