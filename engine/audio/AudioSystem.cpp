/*
 * Joins audio sources to the mixer's voices and keeps the two in step. start() finds the clip,
 * begins the voice under the source's id and remembers the source's handle in voices_. present()
 * copies the current fields of the sources into their voices, forgets voices that ended or lost
 * their source, and lets the backend move on. dump() reports from the same map.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <tuple>

#include <spdlog/spdlog.h>

#include "engine/audio/AudioDeviceBackend.h"
#include "engine/audio/AudioSilentBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {

AudioSystem::AudioSystem(std::string audioDir, bool openDevice) : clips_(std::move(audioDir)) {
    if (openDevice) {
        std::string error;
        backend_ = AudioDeviceBackend::open(mixer_, error);
        if (!backend_) spdlog::warn("audio: no sound device could be opened ({}); playing silently", error);
    }
    // Also reached when the device failed to open, so backend_ is never null once construction
    // ends.
    if (!backend_) backend_ = std::make_unique<AudioSilentBackend>(mixer_);
}

AudioSystem::~AudioSystem() {
    // The backend works on the mixer, so it goes before the voices are cleared.
    backend_.reset();
    mixer_.stopAll();
}

AudioSystem* AudioSystem::find() {
    Engine* e = Engine::current();
    return e ? e->system<AudioSystem>() : nullptr;
}

void AudioSystem::start(AudioSource& s) {
    const auto id = s.voiceId();
    // Playing an empty clip silences what the source played before. Its entry in voices_ is left
    // for present() to remove.
    if (s.clip.empty()) {
        mixer_.stop(id);
        return;
    }
    std::string error;
    auto clip = clips_.get(s.clip.name, error);
    if (!clip) {
        mixer_.stop(id);
        if (Engine* e = Engine::current()) e->fail(s.gameObject().path() + ": AudioSource: " + error);
        return;
    }
    mixer_.play(id, std::move(clip), s.heardVolume(), s.pitch, s.loop);
    voices_[id] = s.self<AudioSource>();
    // Only a backend that is not real time adds to this list, which grows until clearPlayed().
    if (!backend_->realtime())
        played_.push_back({Time::frameCount(), s.gameObject().path(), s.clip.name, s.pitch, s.heardVolume()});
}

void AudioSystem::stop(AudioSource& s) {
    mixer_.stop(s.voiceId());
    voices_.erase(s.voiceId());
}

void AudioSystem::refresh(AudioSource& s) {
    mixer_.set(s.voiceId(), s.heardVolume(), s.pitch, s.loop);
}

void AudioSystem::present() {
    // Field writes made by game code this frame reach the voices before they move on.
    for (auto it = voices_.begin(); it != voices_.end();) {
        const Handle<AudioSource>& h = it->second;
        // A dead handle must not reach refresh(), which reads the source, so its voice is stopped
        // and dropped here.
        if (!mixer_.playing(it->first) || !h.alive()) {
            mixer_.stop(it->first);
            it = voices_.erase(it);
            continue;
        }
        refresh(*h);
        ++it;
    }
    // Comes after the loop, so this frame's volume and pitch already apply to the time being
    // advanced.
    backend_->advance(Time::unscaledDeltaTime());
}

void AudioSystem::sceneLoaded() {
    // Lists of the scene that went away: every entry is dead.
    std::erase_if(lists_, [](const auto& entry) {
        const auto& sources = entry.second;
        // none_of() is true for an empty list, so the size test keeps lists that were registered
        // without sources.
        return !sources.empty() &&
               std::none_of(sources.begin(), sources.end(), [](const auto& h) { return h.alive(); });
    });
}

void AudioSystem::registerList(std::string name, std::vector<Handle<AudioSource>> sources) {
    lists_[std::move(name)] = std::move(sources);
}

// The pointer leads into lists_, so it must not be kept past a sceneLoaded() that may erase the
// entry.
const std::vector<Handle<AudioSource>>* AudioSystem::list(const std::string& name) const {
    auto it = lists_.find(name);
    return it == lists_.end() ? nullptr : &it->second;
}

void AudioSystem::dump(Json& whole) const {
    Json lists = Json::object();
    for (const auto& [name, sources] : lists_) {
        Json indices = Json::array();
        // Positions in the list are reported, and dead sources do not shift them: with 0 and 2
        // playing the result is [0, 2].
        for (size_t i = 0; i < sources.size(); ++i)
            if (sources[i].alive() && playing(*sources[i])) indices.push_back(i);
        lists[name] = std::move(indices);
    }
    struct Row {
        std::string source, clip;
        float pitch, volume;
    };
    std::vector<Row> rows;
    for (const auto& [id, h] : voices_)
        if (h.alive() && mixer_.playing(id))
            rows.push_back({h->gameObject().path(), h->clip.name, h->pitch, h->heardVolume()});
    // voices_ is ordered by voice id, which depends on the order sources were created in. Sorting
    // by path and clip frees the dump from that.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return std::tie(a.source, a.clip) < std::tie(b.source, b.clip);
    });
    Json playingNow = Json::array();
    for (const auto& r : rows)
        playingNow.push_back({{"source", r.source},
                              {"clip", r.clip},
                              {"pitch", jsonFloat(r.pitch)},
                              {"volume", jsonFloat(r.volume)}});
    whole["sounds"] = {{"lists", std::move(lists)}, {"playing", std::move(playingNow)}};
}

} // namespace engine
