#pragma once
#include "engine/store/Store.h"

#include <memory>
#include <set>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The SQLite side of the store: recognising, setting aside and creating the file, and writing rows.
//   kv(key TEXT PRIMARY KEY, type TEXT, value) WITHOUT ROWID, binary key order;
//   PRAGMA application_id marks the file as ours, PRAGMA user_version is the format.
class StoreFile {
  public:
    // Opens the store at path (see Store::open) and reads every row into rows.
    static std::unique_ptr<StoreFile> open(const std::string& path, StoreRows& rows, std::string* report);

    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Writes the cached values of keys in one committed transaction; false, with the reason in error, when
    // the file refused (nothing of this batch is then written).
    bool write(const StoreRows& cache, const std::set<std::string, std::less<>>& keys, std::string& error);

    // Why no write can reach the file (read-only file or folder, a table that refuses); empty when they can.
    const std::string& refusal() const { return refusal_; }

    // The value as it appears in a dump; a vector's form "x,y" is also how it is kept in the file.
    static std::string text(const StoreValue& value);

  private:
    explicit StoreFile(sqlite3* db) : db_(db) {}

    sqlite3* db_;
    sqlite3_stmt* upsert_ = nullptr;
    std::string refusal_;
};

} // namespace engine
