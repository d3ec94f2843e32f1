/*
 * Gives Store::open files that are not usable stores, and checks that their bytes move to a
 * numbered .broken-N name while a new store starts at the old path. The parameterized test builds
 * a foreign file, reads its bytes before opening and compares them with the moved copy. Further
 * tests cover the choice of a free number, the write-ahead log that belongs to a database, and a
 * store damaged past its first page. The last group covers paths where there is nothing to set
 * aside.
 */
#include "engine/store/Store.h"

#include "StoreTestDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

using engine::Store;

namespace {

// Closing the connection here matters: the caller reads the file's bytes next, or opens it as a
// store, and no other connection may be at work on it.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// One kind of foreign file: make writes it at the given path, and reason is the text expected
// between the parentheses of the report.
struct ForeignCase {
    const char* name;
    std::function<void(const std::string& path)> make;
    std::string reason; // as it appears in the report
};
// Names the case in the test list instead of dumping its bytes.
void PrintTo(const ForeignCase& c, std::ostream* os) {
    *os << c.name;
}

class StoreSetAside : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(StoreSetAside, KeepsTheOriginalBytesAndStartsANewStore) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    GetParam().make(path);
    // Taken before the store is opened, since opening moves the file away from this path.
    const std::string original = readBytes(path);
    ASSERT_FALSE(original.empty());

    std::string report;
    {
        auto store = Store::open(path, &report);
        ASSERT_TRUE(store) << report;
        EXPECT_EQ(report, "store: \"" + path + "\" is not a Brannok store (" + GetParam().reason +
                              "); moved to \"" + path + ".broken-1\", starting a new one");
        EXPECT_TRUE(store->entries().empty());
        store->setInt("_soulPointsTotal", 7);
        EXPECT_EQ(store->lastError(), "");
    }
    EXPECT_EQ(readBytes(path + ".broken-1"), original);

    // The report still holds the text of the first opening, so finding it empty shows that open
    // clears it when all is well.
    auto again = Store::open(path, &report);
    EXPECT_EQ(report, "");
    EXPECT_EQ(again->getInt("_soulPointsTotal"), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Foreign, StoreSetAside,
    ::testing::Values(
        ForeignCase{"PlainText", [](const std::string& p) { writeBytes(p, "music=on\nsfx=off\n"); },
                    "file is not a database"},
        ForeignCase{"OtherSchema",
                    [](const std::string& p) {
                        runSql(p, "CREATE TABLE people(name TEXT); INSERT INTO people VALUES ('someone');");
                    },
                    "it is a database of another program"},
        ForeignCase{"NewerFormat",
                    [](const std::string& p) {
                        // The refusal rests on user_version here: the 2 set in this line is the 2
                        // named in the reason.
                        runSql(p, "CREATE TABLE kv(key TEXT PRIMARY KEY, type TEXT, value);"
                                  "PRAGMA application_id = 1112690251; PRAGMA user_version = 2;");
                    },
                    "unknown store format 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StoreSetAsideNames, TakesTheNextFreeNameAndLeavesEarlierCopiesAlone) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    // Number 1 is taken by a file and number 2 only by a log. Number 2 must be skipped as well,
    // since a database moved there would find a log beside it that is not its own. The first free
    // number is therefore 3.
    writeBytes(path + ".broken-1", "first");
    writeBytes(path + ".broken-2-wal", "someone's log");
    writeBytes(path, "second");

    std::string report;
    ASSERT_TRUE(Store::open(path, &report));
    EXPECT_NE(report.find("moved to \"" + path + ".broken-3\""), std::string::npos) << report;
    EXPECT_EQ(readBytes(path + ".broken-1"), "first");
    EXPECT_EQ(readBytes(path + ".broken-3"), "second");
}

// A foreign database's unmerged log goes with it: left behind, it could be replayed into the new store.
TEST(StoreSetAsideNames, WriteAheadLogMovesWithTheFile) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL; CREATE TABLE t(x); INSERT INTO t VALUES ('kept');", nullptr,
                 nullptr, nullptr);
    // Closing the last connection would normally merge the log into the database and delete it.
    // With this setting the log stays on disk, and the table and its row are still in it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(db);
    const std::string log = readBytes(path + "-wal");
    ASSERT_FALSE(log.empty());

    std::string report;
    {
        auto store = Store::open(path, &report);
        ASSERT_TRUE(store);
        store->setInt("_goldPointsTotal", 1);
    }
    EXPECT_NE(report.find("moved to"), std::string::npos) << report;
    EXPECT_EQ(readBytes(path + ".broken-1-wal"), log);
    EXPECT_EQ(Store::open(path)->getInt("_goldPointsTotal"), 1);

    // Plain SQLite opens the moved pair here. The row can be read only if the log lies beside the
    // file under the matching name and still fits it.
    ASSERT_EQ(sqlite3_open((path + ".broken-1").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT x FROM t", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "kept");
    // The statement has to be finalized first, or sqlite3_close would refuse with SQLITE_BUSY.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

TEST(StoreSetAsideNames, DamagedStoreIsSetAside) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    {
        auto store = Store::open(path);
        // A single transaction commits the 1000 keys together, and they make the file long enough
        // for the damage below.
        store->transaction([&] {
            for (int i = 0; i < 1000; ++i)
                store->setInt("key" + std::to_string(i), i);
        });
    }
    std::string bytes = readBytes(path);
    ASSERT_GT(bytes.size(), 8192u);
    // With pages of 4096 bytes this overwrites exactly the second page. The first page, with the
    // database header, stays whole, so the file still looks like a database and the damage shows
    // only when the table is read.
    for (std::size_t i = 4096; i < 8192; ++i)
        bytes[i] = '\x5a'; // the table's root page
    writeBytes(path, bytes);

    std::string report;
    auto store = Store::open(path, &report);
    ASSERT_TRUE(store);
    // rfind with position 0 can match only at the start, which makes this a prefix check. The
    // reason is left open, and the end of the line is checked separately.
    EXPECT_EQ(report.rfind("store: \"" + path + "\" is not a Brannok store (", 0), 0u) << report;
    EXPECT_NE(report.find("moved to \"" + path + ".broken-1\", starting a new one"), std::string::npos);
    EXPECT_EQ(report.find('\n'), std::string::npos);
    EXPECT_EQ(readBytes(path + ".broken-1"), bytes);
    // The new store starts empty; no keys are salvaged from the damaged one.
    EXPECT_FALSE(store->has("key1"));
}

// An empty file is what a crash leaves before the first commit; there is nothing in it to keep.
TEST(StoreOpen, EmptyFileBecomesAStoreWithoutReport) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    writeBytes(path, "");
    // Starting from a text that is not empty shows that open clears the report itself.
    std::string report = "unset";
    auto store = Store::open(path, &report);
    ASSERT_TRUE(store);
    EXPECT_EQ(report, "");
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}

TEST(StoreOpen, CreatesMissingDirectories) {
    StoreTestDir dir;
    // Both a and a/b are missing, so more than one level has to be created.
    const std::string path = dir.file("a/b/store.db");
    {
        auto store = Store::open(path);
        ASSERT_TRUE(store);
        EXPECT_EQ(store->path(), path);
        store->setBool("_checkIntroScene", true);
    }
    EXPECT_TRUE(Store::open(path)->getBool("_checkIntroScene"));
}

TEST(StoreOpen, NoStoreWhereNoneCanBeMade) {
    StoreTestDir dir;
    writeBytes(dir.file("file"), "x");
    std::string report;
    EXPECT_FALSE(Store::open(dir.file("file/store.db"), &report)); // the parent is a file
    EXPECT_EQ(report.rfind("store: cannot create", 0), 0u) << report;
    // An empty path gives no store either, and the reason must still be reported.
    EXPECT_FALSE(Store::open("", &report));
    EXPECT_NE(report, "");
}

} // namespace
