/*
 * Serves typed reads from an in-memory map and pushes changes through to an optional StoreFile.
 * Opening fills the map from the file; after that getters touch only the map. A setter wraps its
 * value in a StoreValue and passes it to set(), which validates it, updates the map, marks the key
 * dirty and flushes unless a transaction is open. The dirty set links map and file: a key leaves
 * it only when a flush succeeds, or at once when there is no file.
 */
#include "engine/store/Store.h"

#include "engine/core/Utf8.h"
#include "engine/store/StoreFile.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

std::string environment(const char* name) {
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    // Unset and empty therefore look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

// SQLite cannot keep a NaN (it reads back as NULL), so one is refused instead of being stored as garbage.
bool holdsNaN(const StoreValue& v) {
    if (const float* f = std::get_if<float>(&v)) return std::isnan(*f);
    if (const Vec2* p = std::get_if<Vec2>(&v)) return std::isnan(p->x) || std::isnan(p->y);
    return false;
}

} // namespace

Store::Store(std::unique_ptr<StoreFile> file, std::string path, StoreRows rows)
    : file_(std::move(file)), path_(std::move(path)), cache_(std::move(rows)) {}

Store::~Store() {
    // Gives keys left dirty by an earlier failed write one last try while file_ is still open.
    flush();
}

std::unique_ptr<Store> Store::open(const std::string& path, std::string* report) {
    if (report) report->clear();
    StoreRows rows;
    std::unique_ptr<StoreFile> file = StoreFile::open(path, rows, report);
    if (!file) return nullptr;
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<Store>(new Store(std::move(file), path, std::move(rows)));
}

std::unique_ptr<Store> Store::openInMemory() {
    return std::unique_ptr<Store>(new Store(nullptr, ":memory:", {}));
}

std::string Store::defaultDirectory() {
    namespace fs = std::filesystem;
    if (std::string dir = environment("BRANNOK_DATA_DIR"); !dir.empty()) return dir;
    // A relative XDG_DATA_HOME is invalid and ignored.
    if (std::string dir = environment("XDG_DATA_HOME"); !dir.empty() && dir.front() == '/')
        return (fs::path(dir) / "brannok").string();
    if (std::string home = environment("HOME"); !home.empty())
        return (fs::path(home) / ".local" / "share" / "brannok").string();
    return {};
}

bool Store::has(std::string_view key) const {
    return cache_.find(key) != cache_.end();
}

std::optional<StoreType> Store::typeOf(std::string_view key) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return std::nullopt;
    // The cast relies on StoreType listing its values in the variant's order: index 3 is
    // std::string and StoreType::String.
    return static_cast<StoreType>(it->second.index());
}

template <class T> T Store::get(std::string_view key, T def) const {
    const auto it = cache_.find(key);
    if (it == cache_.end()) return def;
    // No conversion between types: getFloat on a key holding the int 2 gives def, not 2.0.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : def;
}

bool Store::getBool(std::string_view key, bool def) const {
    return get<bool>(key, def);
}
int Store::getInt(std::string_view key, int def) const {
    return get<int>(key, def);
}
float Store::getFloat(std::string_view key, float def) const {
    return get<float>(key, def);
}
std::string Store::getString(std::string_view key, std::string def) const {
    return get<std::string>(key, std::move(def));
}
Vec2 Store::getVec2(std::string_view key, Vec2 def) const {
    return get<Vec2>(key, def);
}

void Store::setBool(std::string_view key, bool v) {
    set(key, StoreValue(std::in_place_type<bool>, v));
}
void Store::setInt(std::string_view key, int v) {
    set(key, StoreValue(std::in_place_type<int>, v));
}
void Store::setFloat(std::string_view key, float v) {
    set(key, StoreValue(std::in_place_type<float>, v));
}
void Store::setString(std::string_view key, std::string_view v) {
    set(key, StoreValue(std::in_place_type<std::string>, v));
}
void Store::setVec2(std::string_view key, Vec2 v) {
    set(key, StoreValue(std::in_place_type<Vec2>, v));
}

void Store::set(std::string_view key, StoreValue value) {
    if (holdsNaN(value)) {
        lastError_ = "store: \"" + std::string(key) + "\" not saved: NaN cannot be stored";
        return;
    }
    // Keys are compared as exact UTF-8 and every text must dump as JSON: other bytes are refused.
    const std::string* text = std::get_if<std::string>(&value);
    // The key itself may be the invalid part, so it is escaped before it goes into the message.
    if (!validUtf8(key) || (text && !validUtf8(*text))) {
        lastError_ = "store: \"" + escapeInvalidUtf8(key) + "\" not saved: not valid UTF-8";
        return;
    }
    // The cache must change before the flush, because the file write looks up each dirty key's
    // value there. A key set twice in one transaction is dirty once, and only its last value is
    // written.
    cache_.insert_or_assign(std::string(key), std::move(value));
    dirty_.emplace(key);
    if (transactionDepth_ == 0) flush();
}

bool Store::writable() const {
    // The refusal is settled when the file is opened, so a later failed write, such as a full
    // disk, does not turn this false.
    return !file_ || file_->refusal().empty();
}

void Store::transaction(const std::function<void()>& fn) {
    // Commits on the way out however fn leaves, so the file never lags the cache for long.
    struct Scope {
        Store& store;
        explicit Scope(Store& s) : store(s) { ++store.transactionDepth_; }
        ~Scope() {
            // Only the outermost scope flushes: with one nested call the depth goes 1, 2, 1, 0,
            // and the write happens at 0.
            if (--store.transactionDepth_ == 0) store.flush();
        }
    } scope(*this);
    if (fn) fn();
}

// Writes every key not yet in the file, so a write refused earlier (disk full) is retried with the next one.
void Store::flush() {
    if (!file_) {
        // With no file there is nothing to wait for, so unsavedCount() returns to zero.
        dirty_.clear();
        return;
    }
    if (dirty_.empty()) return;
    std::string error;
    // The batch is written whole or not at all, so the dirty set is either cleared entirely or
    // kept entirely for the next attempt.
    if (file_->write(cache_, dirty_, error)) {
        dirty_.clear();
        lastError_.clear();
    } else {
        lastError_ = "store: cannot save to \"" + path_ + "\" (" + error + ")";
    }
}

std::vector<StoreEntry> Store::entries() const {
    std::vector<StoreEntry> out;
    out.reserve(cache_.size());
    for (const auto& [key, value] : cache_) {
        StoreEntry e;
        e.key = key;
        e.type = static_cast<StoreType>(value.index());
        e.text = StoreFile::text(value);
        // Exactly one of these matches; the other typed fields keep their defaults, so readers
        // must check type first.
        if (const bool* b = std::get_if<bool>(&value)) e.b = *b;
        if (const int* i = std::get_if<int>(&value)) e.i = *i;
        if (const float* f = std::get_if<float>(&value)) e.f = *f;
        if (const std::string* s = std::get_if<std::string>(&value)) e.s = *s;
        if (const Vec2* v = std::get_if<Vec2>(&value)) e.v = *v;
        out.push_back(std::move(e));
    }
    return out;
}

} // namespace engine
