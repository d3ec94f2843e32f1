/*
 * Renders each synthesised clip once per key and hands out shared pointers to it. prefetch()
 * records an entry and queues its key for a single background thread; get() returns a finished
 * clip, waits for one being made, or renders it on the calling thread. Both routes end in make(),
 * which releases the mutex while it renders, so map lookups made before it must be repeated
 * afterwards. queued_ wakes the worker; made_ wakes callers waiting for a clip or for the queue to
 * drain.
 */
#include "engine/audio/AudioClipCache.h"

#include <cstring>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/audio/AudioSynth.h"

namespace engine {

namespace {

template <class T> void append(std::string& key, const T& v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    key.append(bytes, sizeof(T));
}

// Everything the samples depend on: the name (the clip carries it) and every setting.
std::string keyOf(const std::string& name, const AudioClipSettings& s) {
    std::string key = name;
    // Marks where the name ends, so its last characters cannot run into the setting bytes.
    key.push_back('\0');
    append(key, s.wave);
    for (float v : {s.frequency, s.slideTo, s.length, s.attack, s.decay, s.sustain, s.release, s.noise,
                    s.volume, s.duty, s.overtone, s.overtoneMix, s.vibratoRate, s.vibratoDepth})
        append(key, v);
    append(key, s.seed);
    // Last because their number varies; every setting before them has a fixed size.
    for (float n : s.notes)
        append(key, n);
    return key;
}

} // namespace

AudioClipCache& AudioClipCache::shared() {
    static AudioClipCache cache;
    return cache;
}

AudioClipCache::~AudioClipCache() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that the worker cannot miss it between testing its condition and
        // falling asleep.
        stopping_ = true;
    }
    queued_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void AudioClipCache::prefetch(const std::string& name, const AudioClipSettings& settings) {
    std::string key = keyOf(name, settings);
    {
        std::lock_guard lock(mutex_);
        if (entries_.count(key)) return;
        entries_[key] = Entry{name, settings, nullptr, false};
        queue_.push_back(std::move(key));
        // Started under the mutex, so two callers cannot both start a worker.
        if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
    }
    queued_.notify_one();
}

std::shared_ptr<const AudioClip> AudioClipCache::get(const std::string& name,
                                                     const AudioClipSettings& settings) {
    const std::string key = keyOf(name, settings);
    std::unique_lock lock(mutex_);
    for (;;) {
        // Looked up on every pass: clear() may drop the entry while we wait.
        auto it = entries_.find(key);
        if (it == entries_.end()) it = entries_.emplace(key, Entry{name, settings, nullptr, false}).first;
        if (it->second.clip) return it->second.clip;
        // A queued clip that nobody has begun is made here; the worker later finds it done and
        // skips its key.
        if (!it->second.making) break;
        made_.wait(lock);
    }
    make(lock, key);
    return entries_.at(key).clip;
}

void AudioClipCache::make(std::unique_lock<std::mutex>& lock, const std::string& key) {
    Entry& e = entries_.at(key);
    e.making = true;
    ++busy_;
    // Copied so that rendering reads nothing from the map while the mutex is free.
    const std::string name = e.name;
    const AudioClipSettings settings = e.settings;
    lock.unlock();
    auto clip = std::make_shared<const AudioClip>(AudioSynth::render(name, settings));
    lock.lock();
    // Published under the key again: clear() may have dropped the entry meanwhile.
    Entry& now = entries_.try_emplace(key, Entry{name, settings, nullptr, false}).first->second;
    now.clip = std::move(clip);
    now.making = false;
    --busy_;
    made_.notify_all();
}

void AudioClipCache::work() {
#ifdef __linux__
    // Behind the frame loop when the processors are busy: a clip it needs now it makes itself.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 10);
#endif
    std::unique_lock lock(mutex_);
    for (;;) {
        queued_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        const std::string key = std::move(queue_.front());
        queue_.pop_front();
        auto it = entries_.find(key);
        if (it != entries_.end() && !it->second.clip && !it->second.making) make(lock, key);
        // When the last key was skipped, make() sent no signal, and settle() would sleep on.
        if (queue_.empty()) made_.notify_all();
    }
}

void AudioClipCache::settle() {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: a key leaves it before its clip is rendered.
    made_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
}

void AudioClipCache::clear() {
    std::lock_guard lock(mutex_);
    queue_.clear();
    made_.notify_all();
    // Entries being made stay, so callers waiting on them still receive their clip.
    std::erase_if(entries_, [](const auto& e) { return !e.second.making; });
}

size_t AudioClipCache::madeCount() const {
    std::lock_guard lock(mutex_);
    size_t n = 0;
    for (const auto& [key, e] : entries_)
        n += e.clip != nullptr;
    return n;
}

} // namespace engine
