#include "engine/audio/AudioClipName.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

void Codec<AudioClipName>::load(AudioClipName& v, const Json& j, LoadContext& c) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (!j.is_string()) return c.fail("expected a sound clip name or null");
    v = j.get<std::string>();
    if (v.empty()) return;
    // Checked now, so a bad clip stops the load rather than the first play; made off the frame loop.
    if (AudioSystem* audio = AudioSystem::find()) {
        std::string error;
        if (!audio->clips().prepare(v.name, error)) c.fail(error);
    }
}

} // namespace engine
