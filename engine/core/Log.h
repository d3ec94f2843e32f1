#pragma once
#include <string>
#include <vector>

namespace engine {

// The game's diagnostic lines ("Enemy Died"): kept in order for the runner's dump, and echoed to stderr when
// verbose.
class Log {
  public:
    static void info(std::string line);
    static void warn(std::string line);
    static const std::vector<std::string>& lines();
    static void clear();
    static void setEcho(bool on);

  private:
    struct State;
    static State& state();
};

} // namespace engine
