#pragma once
#include "engine/core/Math.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class StoreFile;

enum class StoreType { Bool, Int, Float, String, Vec2 };

// One key as the dumper sees it: the typed value plus a text form (bool "true"/"false", numbers in
// shortest round-trip form, a vector as "x,y", a string as itself).
struct StoreEntry {
    std::string key;
    StoreType type = StoreType::Bool;
    std::string text;
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    Vec2 v;
};

using StoreValue = std::variant<bool, int, float, std::string, Vec2>; // index order is StoreType's
using StoreRows = std::map<std::string, StoreValue, std::less<>>;

// The persistent key-value store: one SQLite file, read once into a cache at open. Every set goes to
// the cache and is committed to the file before it returns (or at the end of the enclosing transaction).
// A write the file refuses (disk full, read-only) keeps the cached value, sets lastError() and is retried
// with the next write.
class Store {
  public:
    // Opens or creates the store at path, creating the parent directory. A file that is not a store of
    // ours (not SQLite, another schema, damaged, unreadable) is renamed to "<path>.broken-N" and a fresh
    // store is made; *report gets one line saying so. Returns nullptr, with the reason in *report, only
    // when no store can be made at path.
    static std::unique_ptr<Store> open(const std::string& path, std::string* report = nullptr);
    static std::unique_ptr<Store> openInMemory();
    // $BRANNOK_DATA_DIR, else $XDG_DATA_HOME/brannok, else $HOME/.local/share/brannok; empty if none is set.
    static std::string defaultDirectory();
    static std::string fileName() { return "store.db"; }

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    bool has(std::string_view key) const;
    std::optional<StoreType> typeOf(std::string_view key) const;

    // A missing key, or a key holding another type, gives def.
    bool getBool(std::string_view key, bool def = false) const;
    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, std::string def = "") const;
    Vec2 getVec2(std::string_view key, Vec2 def = {}) const;

    // Each set replaces the key's value and type. A NaN, or a key or text that is not valid UTF-8, cannot be
    // stored: that set changes nothing and sets lastError().
    void setBool(std::string_view key, bool v);
    void setInt(std::string_view key, int v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);
    void setVec2(std::string_view key, Vec2 v);

    // Runs fn; the sets made inside it are committed together when it ends. Nested calls join the outer one.
    void transaction(const std::function<void()>& fn);

    // All keys in bytewise key order.
    std::vector<StoreEntry> entries() const;
    // The path given to open, or ":memory:".
    const std::string& path() const { return path_; }
    // Why the last write did not reach the file; empty once a write succeeds again.
    const std::string& lastError() const { return lastError_; }
    // False when no write can reach the file (read-only file or folder, a table that refuses writes): the
    // game goes on from the cache, and open() has said so in its report.
    bool writable() const;
    // What the game shows the player while that is so.
    static constexpr const char* kNotSavedNotice =
        "Progress will not be saved: the save file cannot be written.";
    // Keys whose latest value is only in the cache.
    std::size_t unsavedCount() const { return dirty_.size(); }

  private:
    Store(std::unique_ptr<StoreFile> file, std::string path, StoreRows rows);
    void set(std::string_view key, StoreValue value);
    void flush();
    template <class T> T get(std::string_view key, T def) const;

    std::unique_ptr<StoreFile> file_; // null for an in-memory store
    std::string path_;
    StoreRows cache_;
    std::set<std::string, std::less<>> dirty_;
    int transactionDepth_ = 0;
    std::string lastError_;
};

} // namespace engine
