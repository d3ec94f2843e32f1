/*
 * Opens stores that cannot be written or that reject a value, and checks that data already held
 * stays readable and that no file is set aside by mistake. Writes are blocked from outside the
 * store class, by an SQL trigger over a raw connection or by folder permissions in a child
 * process. The outcome of opening is read from the report, and that of a later set from lastError.
 */
#include "engine/store/Store.h"

#include "StoreTestDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::Store;

namespace {

// The connection is closed again before the store opens the file. A failed ASSERT returns from
// this helper only; the calling test goes on.
void runSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A store that cannot be written still opens, says so in one line and keeps what it holds.
TEST(StoreRefusal, ATableThatRefusesWritesIsReportedAtOpen) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    Store::open(path)->setInt("_soulPointsTotal", 40);
    // RAISE(ABORT) makes each insert into kv fail with this text while reads still work. The same
    // text is then expected in the report and in lastError.
    runSql(path,
           "CREATE TRIGGER refuse BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'no writes here'); END;");

    std::string report;
    auto store = Store::open(path, &report);
    ASSERT_TRUE(store) << report;
    EXPECT_EQ(report,
              "store: \"" + path + "\" cannot be written (no writes here): progress will not be saved");
    EXPECT_FALSE(store->writable());
    EXPECT_EQ(store->getInt("_soulPointsTotal"), 40);
    store->setInt("_soulPointsTotal", 90);
    EXPECT_NE(store->lastError().find("no writes here"), std::string::npos) << store->lastError();
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}

// Run as another user when root, whom permissions do not stop.
int asUnprivilegedChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The group is dropped first, because after setuid the process may no longer change it.
        // Code 90 tells a failed switch from the codes of body.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(90);
        // _exit keeps the child from running on into the rest of the test program or its exit
        // handlers.
        _exit(body());
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(StoreRefusal, AGoodStoreInAReadOnlyFolderIsReadNotSetAside) {
    StoreTestDir dir;
    const std::string folder = dir.file("saves"), path = folder + "/store.db";
    Store::open(path)->setInt("_goldPointsTotal", 12);
    // The child may run as another user, so it needs to reach the folder and read the file. Write
    // permission on the folder goes last, once the store exists.
    ASSERT_EQ(chmod(dir.path().c_str(), 0755), 0);
    ASSERT_EQ(chmod(path.c_str(), 0644), 0);
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    // An assertion that failed in the child would not be counted in the parent, so each check has
    // its own exit code.
    const int code = asUnprivilegedChild([&] {
        std::string report;
        auto store = Store::open(path, &report);
        if (!store) return 10;
        if (store->writable()) return 11;
        if (report !=
            "store: \"" + path + "\" cannot be written (its folder is read-only): progress will not be saved")
            return 12;
        if (store->getInt("_goldPointsTotal") != 12) return 13;
        return 0;
    });
    // Without write permission on the folder, the file in it could not be deleted afterwards.
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(code, 0) << "10 no store, 11 writable, 12 report, 13 value";
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}

// A store killed while being created holds no committed data: it is made again, not set aside as foreign.
TEST(StoreRefusal, AnEmptyDatabaseIsTakenAsANewStore) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    // Leaves a valid database file that has a size but no tables.
    runSql(path, "CREATE TABLE t(x); DROP TABLE t;");
    ASSERT_GT(std::filesystem::file_size(path), 0u);

    std::string report;
    auto store = Store::open(path, &report);
    ASSERT_TRUE(store) << report;
    EXPECT_EQ(report, "");
    store->setInt("_soulPointsTotal", 3);
    EXPECT_EQ(Store::open(path)->getInt("_soulPointsTotal"), 3);
    EXPECT_FALSE(std::filesystem::exists(path + ".broken-1"));
}

TEST(StoreRefusal, TextThatIsNotUtf8IsRefused) {
    StoreTestDir dir;
    auto store = Store::open(dir.file("store.db"));
    const std::string bad = "_name\xff";
    // The byte 0xFF occurs in no UTF-8 text; the message shows it escaped, so the message itself
    // stays readable.
    store->setInt(bad, 1);
    EXPECT_FALSE(store->has(bad));
    EXPECT_EQ(store->lastError(), "store: \"_name\\xFF\" not saved: not valid UTF-8");
    // 0xC3 opens a two-byte sequence, but 0x28 is no continuation byte, so values are checked as
    // well as keys.
    store->setString("CurrentLevel", "Chapter \xc3\x28");
    EXPECT_FALSE(store->has("CurrentLevel"));
    store->setString("_ıAmHungryRewards", "ı");
    EXPECT_EQ(store->getString("_ıAmHungryRewards"), "ı");
}

} // namespace
