#include "engine/store/Store.h"

#include "StoreTestDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using engine::Store;

namespace {

// Runs body in a child process. body calls tell(byte) at the moment to be killed: the byte goes to the
// parent, which SIGKILLs the child while tell waits. Returns the byte, or 0 if the child died first.
char runAndKill(const std::function<void(const std::function<void(char)>& tell)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return 0;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        body([&](char byte) {
            if (write(fds[1], &byte, 1) != 1) _exit(1);
            for (;;)
                pause();
        });
        _exit(1);
    }
    close(fds[1]);
    char result = 0;
    if (pid < 0 || read(fds[0], &result, 1) != 1) result = 0;
    close(fds[0]);
    if (pid > 0) {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return result;
}

// Runs body in a child process and returns its exit code (-1 if it did not exit normally).
int runInChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(StoreDurability, ASetSurvivesSigkillRightAfterItReturns) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    const char result = runAndKill([&](const auto& tell) {
        auto store = Store::open(path);
        if (!store) return tell('o');
        store->setInt("_soulPointsTotal", 1234);
        store->transaction([&] {
            store->setInt("_soulPointsTotal", store->getInt("_soulPointsTotal") + 50);
            store->setBool("_theSearchRewards", true);
        });
        store->setVec2("_brannokStabPush", {1.5f, -2});
        tell(store->lastError().empty() ? 'y' : 'e'); // the connection is still open when the kill comes
    });
    ASSERT_EQ(result, 'y');

    std::string report;
    auto store = Store::open(path, &report);
    ASSERT_TRUE(store);
    EXPECT_EQ(report, "");
    EXPECT_EQ(store->getInt("_soulPointsTotal"), 1284);
    EXPECT_TRUE(store->getBool("_theSearchRewards"));
    EXPECT_EQ(store->getVec2("_brannokStabPush"), (engine::Vec2{1.5f, -2}));
}

// A file size limit of one byte makes every write to the store's files fail, as a full disk would.
TEST(StoreDurability, RefusedWriteKeepsTheCacheAndIsRetriedWithTheNextWrite) {
    StoreTestDir dir;
    const std::string path = dir.file("store.db");
    const int code = runInChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        auto store = Store::open(path);
        if (!store) return 10;
        store->setInt("_goldPointsTotal", 5);
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit full = saved;
        full.rlim_cur = 1;
        if (setrlimit(RLIMIT_FSIZE, &full) != 0) return 11;

        store->setInt("_soulPointsTotal", 50);
        if (store->lastError().empty()) return 12;
        if (store->getInt("_soulPointsTotal") != 50 || store->unsavedCount() != 1) return 13;

        if (setrlimit(RLIMIT_FSIZE, &saved) != 0) return 14;
        store->setBool("_theSearchRewards", true);
        if (!store->lastError().empty() || store->unsavedCount() != 0) return 15;
        return 0;
    });
    ASSERT_EQ(code, 0);

    auto store = Store::open(path);
    EXPECT_EQ(store->getInt("_goldPointsTotal"), 5);
    EXPECT_EQ(store->getInt("_soulPointsTotal"), 50);
    EXPECT_TRUE(store->getBool("_theSearchRewards"));
}

} // namespace
