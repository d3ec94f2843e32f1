/*
 * Resolves clip names to sound data for one content folder. load() comes first, as it resets
 * everything and reads the settings list. prepare() then either reads a WAV file into cache_ or
 * queues synthesis in the process-wide cache and notes the name in synthesised_. get() follows
 * whichever record exists and prepares the name itself when there is none.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <filesystem>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioWav.h"
#include "engine/content/ContentLibrary.h"

namespace engine {

namespace {
// Clip names become file names: keep them inside the audio folder.
bool safeName(const std::string& n) {
    return !n.empty() && n.front() != '.' && n.find_first_of("/\\") == std::string::npos &&
           n.find('\0') == std::string::npos;
}
} // namespace

AudioClipLibrary::AudioClipLibrary(std::string directory) : dir_(std::move(directory)) {}

bool AudioClipLibrary::load(std::string& error) {
    entries_.clear();
    order_.clear();
    cache_.clear();
    synthesised_.clear();
    loadError_.clear();
    std::error_code ec;
    // A missing folder or list is a valid, empty library. With an error code, exists() returns
    // false on a failed lookup instead of throwing.
    if (dir_.empty() || !std::filesystem::exists(clipsPath(), ec)) return true;
    const std::string path = clipsPath();
    auto doc = ContentLibrary::readJson(path, error);
    if (!doc) {
        // Kept so that prepare() can later explain why a name is unknown.
        loadError_ = error;
        return false;
    }
    if (!doc->is_object()) {
        error = loadError_ = path + ": expected an object of clip name -> settings";
        return false;
    }
    for (const auto& [name, settings] : doc->items()) {
        std::string why;
        AudioClipSettings parsed;
        if (!safeName(name))
            why = "a clip name may not be empty, start with '.' or hold '/' or '\\'";
        else
            AudioClipSettings::parse(name, settings, parsed, why);
        if (!why.empty()) {
            error = loadError_ = path + ": clip \"" + name + "\": " + why;
            // One bad entry empties the whole list, so no partly loaded set remains.
            entries_.clear();
            order_.clear();
            return false;
        }
        entries_[name] = parsed;
        order_.push_back(name);
    }
    return true;
}

bool AudioClipLibrary::prepare(const std::string& name, std::string& error) {
    // Covers WAV clips only. A synthesised name passes through the file check again, so a WAV file
    // added since then takes over; a repeated prefetch() of the same settings does nothing.
    if (cache_.count(name)) return true;
    if (!safeName(name)) {
        error = "\"" + name + "\" is not a sound clip name";
        return false;
    }
    std::error_code ec;
    const std::string wav = dir_.empty() ? std::string() : wavPath(name);
    if (!wav.empty() && std::filesystem::is_regular_file(wav, ec)) {
        auto clip = std::make_shared<AudioClip>();
        if (!AudioWav::load(wav, *clip, error)) {
            error = "sound clip \"" + name + "\": " + error;
            return false;
        }
        // Reached only after a successful read; a failed file is not recorded, so the next call
        // tries it again.
        clip->name = name;
        cache_[name] = std::move(clip);
        return true;
    }
    if (auto it = entries_.find(name); it != entries_.end()) {
        AudioClipCache::shared().prefetch(name, it->second);
        synthesised_.insert(name);
        return true;
    }
    error = "no sound clip \"" + name + "\"";
    if (dir_.empty())
        error += " (there is no audio folder)";
    else if (!loadError_.empty())
        error += " (" + loadError_ + ")";
    else
        error += " in " + clipsPath() + " and no " + wav;
    return false;
}

std::shared_ptr<const AudioClip> AudioClipLibrary::get(const std::string& name, std::string& error) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    if (!synthesised_.count(name) && !prepare(name, error)) return nullptr;
    // Looked up again because prepare() may just have read a WAV file.
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    // The entry must exist: prepare() adds only names found in entries_ to synthesised_, and
    // load() clears both.
    return AudioClipCache::shared().get(name, entries_.find(name)->second);
}

} // namespace engine
