#pragma once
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
    // callers treat these helpers as optional.
    bool spawn(const std::vector<std::string>& argv);
    void reap();
    size_t running() const { return children_.size(); }

  private:
    std::vector<pid_t> children_;
};

} // namespace engine
