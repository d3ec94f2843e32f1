/*
 * Renders a scene with two plain coloured images through the full game host, saves a PNG and
 * samples pixels from the file read back. Positions are given as fractions of the picture, so the
 * checks don't depend on its exact size.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <ostream>

#include "app/common/GameHost.h"
#include "support/TempDir.h"

namespace {

struct Rgb {
    // Ints rather than bytes, since a stream would print a Uint8 as a character.
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rgb& c) {
    return o << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb pixel(SDL_Surface* s, float fx, float fy) {
    // Scaling by size minus one keeps a fraction of 1 on the last pixel instead of one past it.
    const int x = static_cast<int>(fx * (s->w - 1)), y = static_cast<int>(fy * (s->h - 1));
    Uint32 v = 0;
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    // Pixels may be 3 or 4 bytes wide, so only that many are copied into the zeroed value.
    std::memcpy(&v, p, s->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(v, s->format, &r, &g, &b);
    return {r, g, b};
}

} // namespace

// The whole game composition: the UI registers with the renderer and its canvases land in the screenshot,
// the right way up.
TEST(UiScreenshotTest, CanvasesAreDrawnOverTheWorld) {
    TempDir dir;
    dir.write("build.json", R"({"scenes": []})");
    dir.write("scenes/Hud.json",
              R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Top Bar", "components": [{"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
            "sizeDelta": [0, 200]}, {"type": "Image", "color": "#00ff00"}]},
        {"name": "Square", "components": [{"type": "UiRect", "sizeDelta": [400, 400]}, {"type": "Image", "color": "#ff0000"}]}]}]})");
    app::HostOptions options;
    options.contentDir = dir.path();
    options.memoryStore = true;
    app::GameHost host(options);
    std::string err;
    ASSERT_TRUE(host.start(err)) << err;
    ASSERT_TRUE(host.loadSceneFile(dir.file("scenes/Hud.json"), err)) << err;
    host.runFrames(2, 1.0 / 60);
    const std::string png = dir.file("shot.png");
    ASSERT_TRUE(host.screenshot(png, err)) << err;
    SDL_Surface* s = IMG_Load(png.c_str());
    ASSERT_TRUE(s) << IMG_GetError();
    // On a 1920 x 1080 picture the square spans x 760 to 1160 and the bar the top 200 rows; the
    // samples at 0.02 and 0.98 fall on rows 21 and 1057.
    EXPECT_EQ(pixel(s, 0.5f, 0.5f), (Rgb{255, 0, 0}));
    EXPECT_EQ(pixel(s, 0.1f, 0.02f), (Rgb{0, 255, 0})) << "the top bar is at the top of the picture";
    EXPECT_NE(pixel(s, 0.1f, 0.98f), (Rgb{0, 255, 0}));
    SDL_FreeSurface(s);
}
