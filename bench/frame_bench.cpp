// Frame cost of the engine core alone: N objects, each with an updating behaviour that keeps a timed sequence
// running, so the growth with N shows (it should be linear).
#include <benchmark/benchmark.h>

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
