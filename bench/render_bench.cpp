// A level frame drawn offscreen by the software renderer at the game's screen size (1280 x 720), the way
// screenshots are drawn: the world's sprites, particles and the UI over them. The frame's sprite textures
// are made on the first draw and kept, as the window keeps them.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchHost.h"
#include "app/common/GameHost.h"
#include "engine/core/Engine.h"
#include "engine/render/OffscreenFrame.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlPainter.h"

namespace {

void BM_LevelFrameOffscreen(benchmark::State& state, const std::string& scene) {
    app::GameHost host(bench::memoryOnly());
    std::string err;
    if (!host.start(err)) {
        state.SkipWithError(err.c_str());
        return;
    }
    if (!bench::load(host, scene, state)) return;
    host.runFrames(60, bench::kFrame);
    const auto* render = host.engine().system<engine::RenderSystem>();
    auto frame = engine::OffscreenFrame::create(render->settings().screenWidth,
                                                render->settings().screenHeight, render->spritesDir(), err);
    if (!frame) {
        state.SkipWithError(err.c_str());
        return;
    }
    auto draw = [&] {
        render->drawFrame(frame->painter());
        frame->finish();
    };
    draw();
    for (auto _ : state)
        draw();
}

} // namespace

BENCHMARK_CAPTURE(BM_LevelFrameOffscreen, Chapter_1_1, std::string("Chapter 1-1"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LevelFrameOffscreen, Chapter_1_2, std::string("Chapter 1-2"))
    ->Unit(benchmark::kMillisecond);
