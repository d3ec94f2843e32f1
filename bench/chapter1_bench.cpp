// Frame cost of the chapter-1 levels, headless, per simulated 60 Hz frame: every bandit patrolling while the
// hero stands at the start, and the bandit chief's fight with the hero kept in front of him.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchHost.h"
#include "app/common/GameHost.h"
#include "engine/core/Object.h"
#include "engine/physics/RigidBody2D.h"
#include "game/core/hero/PlayerController.h"
#include "game/core/hero/PlayerHealthController.h"
#include "game/enemies/bandits/BanditBossController.h"

namespace {

using bench::kFrame;
using bench::memoryOnly;

bool startLevel(app::GameHost& host, const std::string& scene, benchmark::State& state) {
    std::string err;
    if (!host.start(err)) {
        state.SkipWithError(err.c_str());
        return false;
    }
    if (!bench::load(host, scene, state)) return false;
    host.runFrames(60, kFrame);
    return true;
}

void BM_Chapter1Level(benchmark::State& state, const std::string& scene) {
    app::GameHost host(memoryOnly());
    if (!startLevel(host, scene, state)) return;
    for (auto _ : state)
        host.frame(kFrame);
    state.counters["objects"] = [&] {
        int n = 0;
        host.world().forEachObject([&](engine::Object&) { ++n; });
        return static_cast<double>(n);
    }();
}

void BM_BanditChiefFight(benchmark::State& state) {
    app::GameHost host(memoryOnly());
    if (!startLevel(host, "Chapter 1-3", state)) return;
    auto& hero = *game::PlayerController::instance;
    auto& health = *game::PlayerHealthController::instance;
    // Into the activation zone, then in front of the chief, who may not kill the hero.
    hero.gameObject().setPosition({134, -2.29f});
    host.runFrames(2, kFrame);
    const auto& boss = game::BanditBossController::instanceBanditBoss;
    if (!boss.alive()) {
        state.SkipWithError("the chief did not wake");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const float side = boss->m_FacingRight ? 1.0f : -1.0f;
        hero.gameObject().setPosition({boss->gameObject().position().x + 2 * side, -2.29f});
        hero.theRB->setVelocity({0, 0});
        health.ultimateCounter = 5;
        boss->currentHealth = 100;
        state.ResumeTiming();
        host.frame(kFrame);
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_Chapter1Level, Chapter_1_1, std::string("Chapter 1-1"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Chapter1Level, Chapter_1_2, std::string("Chapter 1-2"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Chapter1Level, Chapter_1_3, std::string("Chapter 1-3"))->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BanditChiefFight)->Unit(benchmark::kMicrosecond);
