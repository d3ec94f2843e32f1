// Frame cost of the engine core alone: N objects, each with an updating behaviour that keeps a timed sequence
// running, so the growth with N shows (it should be linear).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace {

class Ticker : public engine::Behaviour {
    ENGINE_BEHAVIOUR(Ticker, engine::Behaviour)
  public:
    float phase = 0;
    int waits = 0;
    void start() override { startRoutine(pulse()); }
    void update() override { phase += engine::Time::deltaTime(); }
    engine::Routine pulse() {
        for (;;) {
            co_await engine::wait(0.1f);
            ++waits;
        }
    }
};

} // namespace
ENGINE_REGISTER(Ticker)

namespace {

std::unique_ptr<engine::Engine> tickers(int n) {
    engine::Time::reset();
    auto e = std::make_unique<engine::Engine>();
    for (int i = 0; i < n; ++i)
        e->world().createObject("ticker")->addComponent<Ticker>();
    e->frame(1.0 / 60);
    return e;
}

// Seconds a frame of an engine with n tickers, over `frames` frames. One engine at a time: an engine and
// its world are the process's current ones.
double frameSeconds(engine::Engine& e, int frames) {
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        e.frame(1.0 / 60);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / frames;
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

} // namespace

// 10x the behaviours against 1x in one run. A 1x frame lasts tens of microseconds, so one measurement of each
// swings with whatever else the machine does: both are measured in alternating rounds and the medians
// compared. Reported time is the 10x engine's frame.
static void BM_TenTimesTheBehaviours(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    constexpr int kRounds = 7;
    std::vector<double> small, large;
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            small.push_back(frameSeconds(*tickers(n), 200));
            large.push_back(frameSeconds(*tickers(10 * n), 40));
        }
        state.SetIterationTime(median(large));
    }
    state.counters["1x_us"] = median(small) * 1e6;
    state.counters["ratio"] = median(small) > 0 ? median(large) / median(small) : 0;
}
BENCHMARK(BM_TenTimesTheBehaviours)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

static void BM_FrameWithBehavioursAndRoutines(benchmark::State& state) {
    engine::Time::reset();
    engine::Engine e;
    for (int i = 0; i < state.range(0); ++i)
        e.world().createObject("ticker")->addComponent<Ticker>();
    e.frame(1.0 / 60);
    for (auto _ : state)
        e.frame(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["routines"] = static_cast<double>(e.world().routineCount());
}
BENCHMARK(BM_FrameWithBehavioursAndRoutines)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
