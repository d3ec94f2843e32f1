/*
 * Keeps the lines in one function-local static, built on first use and shared by all callers, with
 * echoing off until it is switched on.
 */
#include "engine/core/Log.h"

#include <spdlog/spdlog.h>

namespace engine {

struct Log::State {
    std::vector<std::string> lines;
    bool echo = false;
};

Log::State& Log::state() {
    static State s;
    return s;
}

void Log::info(std::string line) {
    auto& s = state();
    // Echo first: the push below moves the text out of line.
    if (s.echo) spdlog::info("{}", line);
    s.lines.push_back(std::move(line));
}

void Log::warn(std::string line) {
    auto& s = state();
    if (s.echo) spdlog::warn("{}", line);
    s.lines.push_back("warning: " + std::move(line));
}

const std::vector<std::string>& Log::lines() {
    return state().lines;
}
void Log::clear() {
    state().lines.clear();
}
void Log::setEcho(bool on) {
    state().echo = on;
}

} // namespace engine
