#pragma once
// What the level benchmarks share: a headless host with an in-memory store, and loading a scene with a
// clear skip when it fails.
#include <benchmark/benchmark.h>

#include <string>

#include "app/common/GameHost.h"

namespace bench {

constexpr double kFrame = 1.0 / 60;

inline app::HostOptions memoryOnly() {
    app::HostOptions o;
    o.memoryStore = true;
    return o;
}

inline bool load(app::GameHost& host, const std::string& scene, benchmark::State& state) {
    std::string err;
    if (!host.loadScene(scene, err)) {
        state.SkipWithError(err.c_str());
        return false;
    }
    return true;
}

} // namespace bench
