// Load to first frame of a level, headless: the first visit in a process (the main menu and the map were
// visited before, as a player gets there, with no sound clip made yet) and a reload of the same level.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchHost.h"
#include "app/common/GameHost.h"
#include "engine/audio/AudioClipCache.h"

namespace {

using bench::memoryOnly;

bool visit(app::GameHost& host, const std::string& scene, benchmark::State& state) {
    if (!bench::load(host, scene, state)) return false;
    host.frame(bench::kFrame);
    return true;
}

void BM_FirstVisit(benchmark::State& state, const std::string& level) {
    for (auto _ : state) {
        state.PauseTiming();
        engine::AudioClipCache::shared().settle();
        engine::AudioClipCache::shared().clear();
        {
            app::GameHost host(memoryOnly());
            std::string err;
            if (!host.start(err)) return state.SkipWithError(err.c_str());
            if (!visit(host, "Main Menu", state) || !visit(host, "Map Menu", state)) return;
            state.ResumeTiming();
            if (!visit(host, level, state)) return;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

void BM_Reload(benchmark::State& state, const std::string& level) {
    app::GameHost host(memoryOnly());
    std::string err;
    if (!host.start(err)) return state.SkipWithError(err.c_str());
    if (!visit(host, level, state)) return;
    for (auto _ : state)
        if (!visit(host, level, state)) return;
}

} // namespace

BENCHMARK_CAPTURE(BM_FirstVisit, Chapter_1_1, std::string("Chapter 1-1"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstVisit, Chapter_1_2, std::string("Chapter 1-2"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Reload, Chapter_1_2, std::string("Chapter 1-2"))->Unit(benchmark::kMillisecond);
