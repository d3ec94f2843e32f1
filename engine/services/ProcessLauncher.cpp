/*
 * Starts programs without waiting for them and learns later how they ended. spawn() records each
 * started child with its callback; reap() checks the children without blocking, forgets the
 * finished ones and then runs the callbacks of those that failed. reap() has to be called
 * repeatedly, or finished children stay behind as zombies and failures go unheard.
 */
#include "engine/services/ProcessLauncher.h"

#include <algorithm>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

bool ProcessLauncher::spawn(const std::vector<std::string>& argv, std::function<void()> onFailed) {
    if (argv.empty() || argv[0].empty()) return false;
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // Nothing was started, so the caller learns it from the false and onFailed is not called.
    if (rc != 0) return false;
    children_.push_back({pid, std::move(onFailed)});
    return true;
}

void ProcessLauncher::reap() {
    std::vector<std::function<void()>> failed;
    std::erase_if(children_, [&](Child& c) {
        int status = 0;
        const pid_t r = waitpid(c.pid, &status, WNOHANG);
        // waitpid gives 0 while the child still runs. One ended by a signal has no exit code, so
        // it is dropped without a callback.
        if (r == c.pid && WIFEXITED(status) && WEXITSTATUS(status) != 0 && c.onFailed)
            failed.push_back(std::move(c.onFailed));
        return r == c.pid || r < 0; // finished, or not ours to wait for any more
    });
    // After the list is settled, so a callback may start another program.
    for (auto& f : failed)
        f();
}

} // namespace engine
