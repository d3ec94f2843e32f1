#pragma once
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipSettings.h"

namespace engine {

// Synthesised clips, made once per process and shared by every scene and engine. A clip a scene names is
// queued for a worker thread at load, so loading does not wait for it; a clip asked for before the worker
// has made it is made at once by the caller (or waited for, when the worker is already on it). Clips are
// keyed by name and settings, so content that changes a clip gets a new one.
class AudioClipCache {
  public:
    static AudioClipCache& shared();

    AudioClipCache() = default;
    ~AudioClipCache();
    AudioClipCache(const AudioClipCache&) = delete;
    AudioClipCache& operator=(const AudioClipCache&) = delete;

    void prefetch(const std::string& name, const AudioClipSettings& settings);
    std::shared_ptr<const AudioClip> get(const std::string& name, const AudioClipSettings& settings);

    // Waits until the worker has made every queued clip.
    void settle();
    // Forgets every clip (benchmarks measure a first visit with it). Clips in use stay valid.
    void clear();
    size_t madeCount() const;

  private:
    struct Entry {
        std::string name;
        AudioClipSettings settings;
        std::shared_ptr<const AudioClip> clip;
        bool making = false;
    };
    // Makes the clip of `key` outside the lock and publishes it; the lock is held on entry and exit.
    void make(std::unique_lock<std::mutex>& lock, const std::string& key);
    void work();

    mutable std::mutex mutex_;
    std::condition_variable queued_, made_;
    int busy_ = 0; // clips being made
    std::map<std::string, Entry, std::less<>> entries_;
    std::deque<std::string> queue_;
    std::thread worker_;
    bool stopping_ = false;
};

} // namespace engine
