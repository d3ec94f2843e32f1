// Scene load time as the scene grows: the same kind of object 1x and 10x, loaded in turn in each iteration,
// so "ratio" (10x over 1x) holds on a noisy machine; linear building gives about 10.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchHost.h"
#include "app/common/GameHost.h"
#include "engine/core/Json.h"

namespace {

using Clock = std::chrono::steady_clock;

// n patrolling bandits on one long ground.
engine::Json bandits(int n) {
    engine::Json objects = engine::Json::array();
    objects.push_back({{"name", "Ground"}, {"template", "ground"}, {"boxes", {{-10, -4, n * 6.0 + 10, -3}}}});
    for (int i = 0; i < n; ++i)
        objects.push_back(
            {{"name", "Bandit Swordsman"}, {"template", "bandit_melee"}, {"position", {i * 6.0, -2.24}}});
    return {{"objects", objects}};
}

// n plain sprites in a row.
engine::Json sprites(int n) {
    engine::Json objects = engine::Json::array();
    for (int i = 0; i < n; ++i)
        objects.push_back(
            {{"name", "Bush"},
             {"position", {i * 1.5, -2.5}},
             {"components", {{{"type", "SpriteRenderer"}, {"sprite", "Bush"}, {"size", {1, 0.6}}}}}});
    return {{"objects", objects}};
}

std::string writeScene(const std::string& name, const engine::Json& doc) {
    const auto path = std::filesystem::temp_directory_path() / ("brannok-bench-" + name + ".json");
    std::ofstream(path) << doc.dump();
    return path.string();
}

void SceneLoad(benchmark::State& state, engine::Json (*make)(int), const char* kind) {
    const int n = static_cast<int>(state.range(0));
    const std::string small = writeScene(std::string(kind) + "-" + std::to_string(n), make(n));
    const std::string large = writeScene(std::string(kind) + "-" + std::to_string(10 * n), make(10 * n));
    app::GameHost host(bench::memoryOnly());
    std::string err;
    if (!host.start(err)) return state.SkipWithError(err.c_str());
    double smallSeconds = 0, largeSeconds = 0;
    for (auto _ : state) {
        // Unloading is not timed: each load starts from an empty world.
        host.world().unloadScene();
        const auto t0 = Clock::now();
        const bool ok1 = host.loadSceneFile(small, err);
        const auto t1 = Clock::now();
        host.world().unloadScene();
        const auto t2 = Clock::now();
        const bool ok2 = ok1 && host.loadSceneFile(large, err);
        const auto t3 = Clock::now();
        if (!ok2) return state.SkipWithError(err.c_str());
        smallSeconds += std::chrono::duration<double>(t1 - t0).count();
        largeSeconds += std::chrono::duration<double>(t3 - t2).count();
        state.SetIterationTime(std::chrono::duration<double>(t3 - t2).count());
    }
    state.counters["1x_ms"] = benchmark::Counter(smallSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = smallSeconds > 0 ? largeSeconds / smallSeconds : 0;
    int objects = 0;
    host.world().forEachObject([&](engine::Object&) { ++objects; });
    state.counters["objects"] = objects;
}

} // namespace

// Reported time is the 10x scene's.
BENCHMARK_CAPTURE(SceneLoad, Bandits, bandits, "bandits")
    ->Arg(50)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoad, Sprites, sprites, "sprites")
    ->Arg(500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
