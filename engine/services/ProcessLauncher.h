#pragma once
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace engine {

// Starts helper programs (xdg-open, notify-send) from an argument vector: posix_spawnp, never a shell, so no
// part of an argument is ever interpreted. Their output is discarded; finished children are collected by
// reap(), which the services system calls every frame, so the game never waits for them.
class ProcessLauncher {
  public:
    // False when argv is empty or the program cannot be started (not installed): no message, as the
    // callers treat these helpers as optional. `onFailed` runs in reap() if the program later exits with a
    // failure status (xdg-open that finds no browser, say).
    bool spawn(const std::vector<std::string>& argv, std::function<void()> onFailed = {});
    void reap();
    size_t running() const { return children_.size(); }

  private:
    struct Child {
        pid_t pid;
        std::function<void()> onFailed;
    };
    std::vector<Child> children_;
};

} // namespace engine
