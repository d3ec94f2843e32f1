#include "engine/store/StoreFile.h"

#include <sqlite3.h>

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kApplicationId = 0x42524E4B; // "BRNK"
constexpr int kFormat = 1;
constexpr int kBusyTimeoutMs = 2000;
constexpr int kMaxBrokenCopies = 999;

constexpr const char* kTypeNames[] = {"bool", "int", "float", "string", "vec2"}; // StoreType order
constexpr const char* kSidecars[] = {"-wal", "-shm", "-journal"};

// The CHECK keeps every row decodable, whatever else writes to the file.
constexpr const char* kCreateTable = R"sql(
CREATE TABLE kv(
    key TEXT PRIMARY KEY NOT NULL COLLATE BINARY,
    type TEXT NOT NULL CHECK (type IN ('bool', 'int', 'float', 'string', 'vec2')),
    value NOT NULL CHECK (
        (type = 'bool' AND typeof(value) = 'integer' AND value IN (0, 1)) OR
        (type = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) OR
        (type = 'float' AND typeof(value) = 'real') OR
        (type IN ('string', 'vec2') AND typeof(value) = 'text'))
) WITHOUT ROWID;
)sql";

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    return Statement(stmt, sqlite3_finalize);
}

std::string message(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : sqlite3_errstr(SQLITE_NOMEM);
}

bool queryInt(sqlite3* db, const char* sql, int& out) {
    Statement stmt = prepare(db, sql);
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW) return false;
    out = sqlite3_column_int(stmt.get(), 0);
    return true;
}

std::string columnText(sqlite3_stmt* stmt, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

bool queryText(sqlite3* db, const char* sql, std::string& out) {
    Statement stmt = prepare(db, sql);
    if (!stmt || sqlite3_step(stmt.get()) != SQLITE_ROW) return false;
    out = columnText(stmt.get(), 0);
    return true;
}

std::string floatText(float f) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, f); // shortest form that reads back exactly
    return std::string(buf, r.ptr);
}

bool parseFloat(std::string_view s, float& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !std::isnan(out);
}

std::optional<Vec2> parseVec2(std::string_view s) {
    const auto comma = s.find(',');
    Vec2 v;
    if (comma == std::string_view::npos || !parseFloat(s.substr(0, comma), v.x) ||
        !parseFloat(s.substr(comma + 1), v.y))
        return std::nullopt;
    return v;
}

// A row that does not hold exactly what its type says is not read at all, rather than read as something else.
std::optional<StoreValue> decode(const std::string& type, sqlite3_stmt* row, int col) {
    const int storage = sqlite3_column_type(row, col);
    if (type == "bool" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 n = sqlite3_column_int64(row, col);
        if (n == 0 || n == 1) return StoreValue(std::in_place_type<bool>, n == 1);
    } else if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 n = sqlite3_column_int64(row, col);
        if (n >= INT32_MIN && n <= INT32_MAX) return StoreValue(std::in_place_type<int>, static_cast<int>(n));
    } else if (type == "float" && storage == SQLITE_FLOAT) {
        const double d = sqlite3_column_double(row, col);
        if (std::isinf(d) || (std::fabs(d) <= FLT_MAX && static_cast<double>(static_cast<float>(d)) == d))
            return StoreValue(std::in_place_type<float>, static_cast<float>(d));
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return StoreValue(std::in_place_type<std::string>, columnText(row, col));
    } else if (type == "vec2" && storage == SQLITE_TEXT) {
        if (auto v = parseVec2(columnText(row, col))) return StoreValue(std::in_place_type<Vec2>, *v);
    }
    return std::nullopt;
}

// SQLite's integrity reports span lines and can be long; the open report is one short line.
std::string oneLine(std::string text) {
    constexpr size_t kMax = 120;
    for (char& c : text)
        if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

// A file name as an SQLite URI path.
std::string uriPath(const std::string& file) {
    std::string out;
    for (char c : file) {
        if (c == '%' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            out += buf;
        } else {
            out += c;
        }
    }
    return out;
}

// Whether a write would reach the file (a read-only file, or a table that refuses): tried, then undone.
std::string writeRefusal(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1) return "the file is read-only";
    if (sqlite3_exec(db,
                     "BEGIN IMMEDIATE; INSERT OR REPLACE INTO kv(key, type, value) VALUES ('', 'bool', 0)",
                     nullptr, nullptr, nullptr) == SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return {};
    }
    const int code = sqlite3_errcode(db) & 0xff;
    std::string why = message(db);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED) return {}; // another program's write: it passes
    return why.empty() ? "writes are refused" : why;
}

bool taken(const std::string& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

// Never replaces an existing file, even one that appeared since we looked.
bool renameNoReplace(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    if (taken(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Moves the file and its SQLite side files to the first free "<file>.broken-N"; returns ".broken-N", or
// empty with the reason in error.
std::string moveAside(const std::string& file, std::string& error) {
    for (int n = 1; n <= kMaxBrokenCopies; ++n) {
        const std::string suffix = ".broken-" + std::to_string(n);
        const std::string to = file + suffix;
        bool free = !taken(to);
        for (const char* side : kSidecars)
            free = free && !taken(to + side);
        if (!free) continue;
        if (taken(file) && !renameNoReplace(file, to)) {
            if (errno == EEXIST) continue;
            error = std::strerror(errno);
            return {};
        }
        for (const char* side : kSidecars) {
            if (taken(file + side) && !renameNoReplace(file + side, to + side)) {
                error = std::string(side + 1) + ": " + std::strerror(errno);
                return {};
            }
        }
        return suffix;
    }
    error = "no free name";
    return {};
}

// WAL makes a commit one synced append; where WAL cannot be used (read-only file, no shared memory) the
// rollback journal with full sync is just as durable, so a refusal here is not an error.
void configure(sqlite3* db) {
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
}

// Opens an existing file and reads its rows. Returns why it is not a usable store, or empty on success.
// inUse tells a passing condition (locked by another program, out of memory) from a verdict on the file.
struct OpenState {
    int skipped = 0;
    bool inUse = false;    // a passing condition, not a verdict on the file
    bool blank = false;    // a database with nothing in it: a store whose creation never committed
    bool readOnly = false; // opened for reading only: the folder refuses SQLite's side files
};

// Where the folder (or the file) refuses writing, SQLite cannot make the side files of a write-ahead-log
// database: it can still be read without them.
bool cannotWrite(int code) {
    return code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM || code == SQLITE_AUTH;
}

std::string openExisting(const std::string& file, sqlite3*& out, StoreRows& rows, OpenState& st,
                         bool readOnly) {
    sqlite3* db = nullptr;
    // Read-only and immutable: without a log beside it, the file alone holds every committed write.
    const std::string name =
        readOnly ? "file:" + uriPath(file) + (taken(file + "-wal") ? "?mode=ro" : "?immutable=1") : file;
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE;
    st.readOnly = readOnly;
    bool& inUse = st.inUse;
    int& skipped = st.skipped;
    const int rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    const auto reject = [&db](std::string why) {
        sqlite3_close(db);
        return why;
    };
    // For a call that has just failed, when its error code is the one to go by.
    const auto failed = [&](const std::string& prefix) {
        const int code = db ? sqlite3_errcode(db) & 0xff : SQLITE_NOMEM;
        const std::string why = prefix + message(db);
        if (!readOnly && cannotWrite(code)) {
            sqlite3_close(db);
            db = nullptr;
            if (openExisting(file, out, rows, st, true).empty()) return std::string();
            // Neither way: the first refusal names the real cause.
        }
        st.readOnly = false;
        inUse = code == SQLITE_BUSY || code == SQLITE_LOCKED || code == SQLITE_NOMEM;
        return reject(why);
    };
    if (rc != SQLITE_OK) return failed("");
    // A rejected file keeps its write-ahead log untouched, to be moved aside with it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    int id = 0, format = 0;
    std::string check;
    if (!queryInt(db, "PRAGMA application_id", id)) return failed("");
    if (id != kApplicationId) {
        int objects = 0;
        st.blank = queryInt(db, "SELECT count(*) FROM sqlite_master", objects) && objects == 0 &&
                   queryInt(db, "PRAGMA user_version", format) && format == 0;
        return reject(st.blank ? "it is empty" : "it is a database of another program");
    }
    if (!queryInt(db, "PRAGMA user_version", format)) return failed("");
    if (format != kFormat) return reject("unknown store format " + std::to_string(format));
    if (!queryText(db, "PRAGMA quick_check", check)) return failed("");
    if (check != "ok") return reject("damaged: " + oneLine(check));

    Statement select = prepare(db, "SELECT key, type, value FROM kv");
    if (!select) return failed("unexpected schema: ");
    int step;
    while ((step = sqlite3_step(select.get())) == SQLITE_ROW) {
        auto value = decode(columnText(select.get(), 1), select.get(), 2);
        if (value)
            rows.insert_or_assign(columnText(select.get(), 0), std::move(*value));
        else
            ++skipped;
    }
    if (step != SQLITE_DONE) return failed("");
    select.reset();

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (!readOnly) configure(db);
    out = db;
    return {};
}

sqlite3* createFresh(const std::string& file, std::string& error) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        error = message(db);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Schema and marks in one transaction, before WAL is on: a crash leaves either nothing or a whole store.
    const std::string init = std::string("BEGIN IMMEDIATE;") + kCreateTable +
                             "PRAGMA application_id = " + std::to_string(kApplicationId) +
                             "; PRAGMA user_version = " + std::to_string(kFormat) + "; COMMIT;";
    if (sqlite3_exec(db, init.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = message(db);
        sqlite3_close(db); // an open transaction is rolled back
        return nullptr;
    }
    configure(db);
    return db;
}

// Missing or empty, with nothing SQLite could still recover beside it.
bool isUnused(const std::string& file) {
    std::error_code ec;
    if (taken(file + "-wal") || taken(file + "-journal")) return false;
    if (!taken(file)) return true;
    return fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec;
}

} // namespace

std::unique_ptr<StoreFile> StoreFile::open(const std::string& path, StoreRows& rows, std::string* report) {
    const auto say = [report](std::string line) {
        if (report) *report = std::move(line);
    };
    if (path.empty()) {
        say("store: no store path given");
        return nullptr;
    }
    // SQLite gives ":memory:" and "file:" names a meaning of their own; an absolute path is just a file.
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (!ec) fs::create_directories(absolute.parent_path(), ec);
    if (ec) {
        say("store: cannot create the directory of \"" + path + "\" (" + ec.message() + ")");
        return nullptr;
    }
    const std::string file = absolute.string();

    std::string problem;
    sqlite3* db = nullptr;
    OpenState st;
    if (!isUnused(file)) {
        problem = taken(file) ? openExisting(file, db, rows, st, false) : "only a leftover journal was found";
    }
    if (st.inUse) {
        say("store: \"" + path + "\" cannot be opened now (" + problem + "); leaving it as it is");
        return nullptr;
    }
    if (db) {
        std::unique_ptr<StoreFile> opened(new StoreFile(db));
        opened->refusal_ = st.readOnly ? "its folder is read-only" : writeRefusal(db);
        if (!opened->refusal_.empty())
            say("store: \"" + path + "\" cannot be written (" + opened->refusal_ +
                "): progress will not be saved");
        else if (st.skipped > 0)
            say("store: \"" + path + "\": " + std::to_string(st.skipped) + " unreadable entries ignored");
        return opened;
    }

    std::string setAside;
    // A store whose creation was cut short holds nothing yet: made again in place, not set aside.
    if (!problem.empty() && !st.blank) {
        rows.clear();
        std::string error;
        const std::string suffix = moveAside(file, error);
        if (suffix.empty()) {
            say("store: \"" + path + "\" is not a Brannok store (" + problem +
                ") and cannot be moved aside (" + error + "); leaving it as it is");
            return nullptr;
        }
        setAside = "store: \"" + path + "\" is not a Brannok store (" + problem + "); moved to \"" + path +
                   suffix + "\"";
    }
    std::string error;
    db = createFresh(file, error);
    if (!db) {
        say(setAside.empty() ? "store: cannot create \"" + path + "\" (" + error + ")"
                             : setAside + ", but a new one cannot be created (" + error + ")");
        return nullptr;
    }
    if (!setAside.empty()) say(setAside + ", starting a new one");
    return std::unique_ptr<StoreFile>(new StoreFile(db));
}

StoreFile::~StoreFile() {
    sqlite3_finalize(upsert_);
    sqlite3_close(db_);
}

bool StoreFile::write(const StoreRows& cache, const std::set<std::string, std::less<>>& keys,
                      std::string& error) {
    if (!refusal_.empty()) {
        error = refusal_;
        return false;
    }
    const auto fail = [this, &error] {
        error = sqlite3_errmsg(db_);
        if (upsert_) {
            sqlite3_reset(upsert_);
            sqlite3_clear_bindings(upsert_);
        }
        if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    };
    if (!upsert_ && sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES (?1, ?2, ?3)",
                                       -1, &upsert_, nullptr) != SQLITE_OK)
        return fail();
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    for (const std::string& key : keys) {
        const auto it = cache.find(key);
        if (it == cache.end()) continue;
        const StoreValue& v = it->second;
        const std::string vectorText = std::holds_alternative<Vec2>(v) ? text(v) : std::string();
        int rc = sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (rc == SQLITE_OK) rc = sqlite3_bind_text(upsert_, 2, kTypeNames[v.index()], -1, SQLITE_STATIC);
        if (rc == SQLITE_OK) {
            switch (static_cast<StoreType>(v.index())) {
            case StoreType::Bool:
                rc = sqlite3_bind_int(upsert_, 3, std::get<bool>(v) ? 1 : 0);
                break;
            case StoreType::Int:
                rc = sqlite3_bind_int(upsert_, 3, std::get<int>(v));
                break;
            case StoreType::Float:
                rc = sqlite3_bind_double(upsert_, 3, std::get<float>(v));
                break;
            case StoreType::String: {
                const std::string& s = std::get<std::string>(v);
                rc = sqlite3_bind_text64(upsert_, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
                break;
            }
            case StoreType::Vec2:
                rc = sqlite3_bind_text64(upsert_, 3, vectorText.data(), vectorText.size(), SQLITE_STATIC,
                                         SQLITE_UTF8);
                break;
            }
        }
        if (rc != SQLITE_OK || sqlite3_step(upsert_) != SQLITE_DONE) return fail();
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_); // the bound texts die with this iteration
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
    return true;
}

std::string StoreFile::text(const StoreValue& value) {
    switch (static_cast<StoreType>(value.index())) {
    case StoreType::Bool:
        return std::get<bool>(value) ? "true" : "false";
    case StoreType::Int:
        return std::to_string(std::get<int>(value));
    case StoreType::Float:
        return floatText(std::get<float>(value));
    case StoreType::String:
        return std::get<std::string>(value);
    case StoreType::Vec2: {
        const Vec2 v = std::get<Vec2>(value);
        return floatText(v.x) + "," + floatText(v.y);
    }
    }
    return {};
}

} // namespace engine
