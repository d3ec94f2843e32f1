#include <gtest/gtest.h>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>

#include "engine/render/RenderWindow.h"

using namespace engine;

namespace {

struct Size {
    int w = 0, h = 0;
};

Size drawnSize(RenderWindow& window) {
    Size s;
    window.present([&](SdlPainter& p) {
        s = {p.width(), p.height()};
        p.fillRect({0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())}, {0, 0, 0, 1});
    });
    return s;
}

// The GL driver (Mesa's) keeps memory reachable only from its own globals. When SDL unloads it on closing
// video, LeakSanitizer can no longer see those globals and reports the memory as lost, with no library name
// to tell whose it is. Keeping every library loaded until the process ends leaves it reachable.
void keepLibrariesLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && *info->dlpi_name)
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// After a switch to full screen and back, every frame is drawn over the whole of what the window shows.
TEST(RenderWindow, FramesFillTheWindowAcrossFullScreenToggles) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1); // asked for by name, so the stand-in driver may be used
    std::string error;
    auto window = RenderWindow::open("test", 640, 360, "", error);
    unsetenv("SDL_VIDEODRIVER");
    if (!window) GTEST_SKIP() << error;
    keepLibrariesLoaded();

    Size windowed = drawnSize(*window);
    EXPECT_EQ(windowed.w, 640);
    EXPECT_EQ(windowed.h, 360);

    window->setFullscreen(true);
    if (!window->fullscreen()) GTEST_SKIP() << "this video driver has no full screen";
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window->window()), &desktop), 0);
    Size full = drawnSize(*window);
    EXPECT_EQ(full.w, desktop.w);
    EXPECT_EQ(full.h, desktop.h);

    // Back in a window, whatever size the driver gives it again, the frame covers it.
    window->setFullscreen(false);
    EXPECT_FALSE(window->fullscreen());
    Size shown;
    SDL_GetWindowSizeInPixels(window->window(), &shown.w, &shown.h);
    Size back = drawnSize(*window);
    EXPECT_EQ(back.w, shown.w);
    EXPECT_EQ(back.h, shown.h);
}

} // namespace
