// brannok: the game in a window.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/common/GameHost.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"

namespace {

int failWith(const std::string& message) {
    std::fprintf(stderr, "brannok: %s\n", message.c_str());
    return 2;
}

// A variable that is set but empty counts as missing.
bool hasValue(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Opens the video subsystem on the display the environment names. SDL would otherwise fall back to an
// invisible offscreen window when the display cannot be reached.
bool openDisplay(std::string& error) {
    const bool x11 = hasValue("DISPLAY"), wayland = hasValue("WAYLAND_DISPLAY");
    if (!x11 && !wayland) {
        error =
            "no display (neither DISPLAY nor WAYLAND_DISPLAY is set); brannok-sim runs the game without one";
        return false;
    }
    // With just one variable set the driver is pinned to it, so an unreachable display makes
    // SDL_Init fail. With both set, SDL chooses.
    if (x11 != wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = std::string("no display to open the window on (") + SDL_GetError() + ")";
        return false;
    }
    return true;
}

// The frame-rate cap lives here, in the windowed loop only: the engine and the runner never sleep.
void waitForFrameCap(std::chrono::steady_clock::time_point frameStart) {
    // Asked anew each frame, so a changed rate takes effect at once. Zero or less means no cap.
    const int fps = engine::Time::targetFrameRate();
    if (fps <= 0) return;
    // The deadline counts from the frame's start, so work is part of it: at 60 fps it lies
    // 16,666,666 ns after the start, and a frame that took 10 ms sleeps about 6.7 ms. A deadline
    // already past returns immediately.
    std::this_thread::sleep_until(frameStart + std::chrono::nanoseconds(1'000'000'000LL / fps));
}

int run(const app::HostOptions& options, const std::string& scene, bool fullscreen) {
    // Local to run, so the host and its window are gone before main calls SDL_Quit.
    app::GameHost host(options);
    std::string error;
    if (!host.start(error)) return failWith(error);
    // A window that cannot be opened is reported as the engine's failure.
    if (host.engine().failed()) return failWith(host.engine().failure());
    if (!host.storeReport().empty()) std::fprintf(stderr, "%s\n", host.storeReport().c_str());
    if (fullscreen)
        if (auto* render = host.engine().system<engine::RenderSystem>()) render->setFullscreen(true);
    if (!host.loadScene(scene, error)) return failWith(error);

    const double ticks = static_cast<double>(SDL_GetPerformanceFrequency());
    // Taken after the scene has loaded, so loading time does not show up as one huge first frame.
    Uint64 last = SDL_GetPerformanceCounter();
    for (;;) {
        const auto frameStart = std::chrono::steady_clock::now();
        const Uint64 now = SDL_GetPerformanceCounter();
        // The delta spans from one loop start to the next, so the sleep of the previous round is
        // included and game time keeps up with real time.
        host.frame(static_cast<double>(now - last) / ticks);
        last = now;
        if (host.engine().failed()) return failWith(host.engine().failure());
        if (host.engine().quitRequested()) return 0;
        waitForFrameCap(frameStart);
    }
}

} // namespace

int main(int argc, char** argv) {
    app::HostOptions options;
    options.window = true;
    std::string scene = "0";
    bool fullscreen = false;
    CLI::App cli{"brannok: the game in a window"};
    cli.add_option("--scene", scene, "scene name or build index (default: build index 0)");
    cli.add_option("--content", options.contentDir, "content folder (default: the game's content/)");
    cli.add_option("--data-dir", options.dataDir,
                   "folder of the store (default: $BRANNOK_DATA_DIR, else the user's data folder)");
    cli.add_option("--seed", options.seed, "random seed (default 1)");
    cli.add_flag("--fullscreen", fullscreen, "start in full screen (F11 or Alt+Enter toggles it)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "brannok: %s (see --help)\n", e.what());
        return 2;
    }
    std::string error;
    // Checked before run, so without a display neither content nor store is opened.
    if (!openDisplay(error)) {
        SDL_Quit();
        return failWith(error);
    }
    // The status is held in a variable so that SDL shuts down on failure as well as on a normal
    // quit.
    const int status = run(options, scene, fullscreen);
    SDL_Quit();
    return status;
}
