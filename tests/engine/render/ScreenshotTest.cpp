/*
 * Renders scenes to PNG files, loads them back and compares the colours of chosen pixels. Most
 * tests copy the fixture's content to a temporary folder, add art or settings to the copy, start a
 * host on it and read the result through a Picture. Files are added before the host starts and
 * loads its scene. With the camera at the origin, world (x, y) lands at pixel (640 + 100x, 360 -
 * 100y). The last two tests run the separate runner program and judge it by its exit status, error
 * text and PNG.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "app/common/GameHost.h"
#include "engine/core/Log.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteTextures.h"
#include "support/RunProgram.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const std::string kFixture = std::string(BRANNOK_TEST_FIXTURES) + "/content";
constexpr SDL_Color kMagenta{255, 0, 255, 255};

// The fixture's content copied where a test may add sprites or settings.
std::string copyContent(const TempDir& dir) {
    // Tests later write to paths such as content/sprites through the same TempDir, so this folder
    // name has to match theirs.
    const std::string root = dir.file("content");
    std::filesystem::copy(kFixture, root, std::filesystem::copy_options::recursive);
    return root;
}

void writeSolidPng(const std::string& path, SDL_Color c) {
    // Makes the sprites folder if the copied content has none.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
    // A fatal assertion needs a function that returns void, which is why this helper returns
    // nothing.
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(s);
}

// A loaded image whose pixels can be read one by one. If loading fails the surface stays null, so
// check loaded() before asking for a size or a pixel: those methods use the surface without
// testing it.
class Picture {
  public:
    explicit Picture(const std::string& path) {
        if (SDL_Surface* raw = IMG_Load(path.c_str())) {
            // Conversion makes a new surface with four bytes a pixel, whatever the file held. at()
            // relies on that when it reads a pixel as one 32-bit value; the raw surface is then no
            // longer needed.
            s_ = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(raw);
        }
    }
    // SDL accepts null here, so a picture that failed to load needs no special case.
    ~Picture() { SDL_FreeSurface(s_); }
    bool loaded() const { return s_ != nullptr; }
    int width() const { return s_->w; }
    int height() const { return s_->h; }
    SDL_Color at(int x, int y) const {
        SDL_Color c{};
        // The pitch is the length of a row in bytes, padding included, so a quarter of it is the
        // step between rows in pixels.
        const Uint32 px = static_cast<const Uint32*>(s_->pixels)[y * (s_->pitch / 4) + x];
        SDL_GetRGBA(px, s_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    // Counts pixels that differ from bg by more than 8 in some channel. The right and lower edges
    // are left out, so the area is (x1 - x0) by (y1 - y0).
    int countNot(SDL_Color bg, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!near(at(x, y), bg, 8)) ++n;
        return n;
    }
    // Alpha is not compared.
    static bool near(SDL_Color a, SDL_Color b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

  private:
    SDL_Surface* s_ = nullptr;
};

SDL_Color toSdl(Color c) {
    // Rounds to the nearest step, so 0.5 becomes 128 and not 127.
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(v * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

::testing::AssertionResult isColour(SDL_Color got, SDL_Color want, int tolerance = 6) {
    if (Picture::near(got, want, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "), want (" << int(want.r)
           << "," << int(want.g) << "," << int(want.b) << ")";
}

// Its box runs from (40, 560) to (540, 680), the area in which the first test counts pixels.
class TextOverlay : public Overlay {
  public:
    void drawOverlay(Painter& p) override {
        p.drawText("Brannok", {40, 560, 500, 120}, 48, {1, 1, 1, 1}, TextAlign::Left);
    }
};

// The fixture (camera of half height 3.6 on 1280 x 720: 100 pixels a unit) after two frames.
app::HostOptions hostOptions(const std::string& content) {
    app::HostOptions o;
    o.contentDir = content;
    o.memoryStore = true;
    return o;
}

// Starts a host on the given content and runs it far enough to be drawn. The checks are EXPECTs
// because gtest's fatal assertions cannot be used in a constructor, so a failed start is reported
// but the test goes on.
struct Shot {
    explicit Shot(const std::string& content) : host(hostOptions(content)) {
        std::string error;
        EXPECT_TRUE(host.start(error)) << error;
        EXPECT_TRUE(host.loadScene("Shot", error)) << error;
        host.runFrames(2, 1.0 / 60.0);
        EXPECT_FALSE(host.engine().failed()) << host.engine().failure();
    }
    app::GameHost host;
};

TEST(Screenshot, ShowsTheBackgroundSpritesInOrderParticlesAndOverlays) {
    TempDir dir;
    const std::string content = copyContent(dir);
    writeSolidPng(content + "/sprites/Override.png", kMagenta);
    Shot shot(content);
    TextOverlay text;
    shot.host.engine().system<RenderSystem>()->addOverlay(&text);
    const std::string png = dir.file("shot.png");
    std::string error;
    ASSERT_TRUE(shot.host.screenshot(png, error)) << error;
    // The overlay is a local declared after the shot and is destroyed before it, so the renderer
    // must let go of it first.
    shot.host.engine().system<RenderSystem>()->removeOverlay(&text);

    Picture pic(png);
    ASSERT_TRUE(pic.loaded()) << SDL_GetError();
    EXPECT_EQ(pic.width(), 1280);
    EXPECT_EQ(pic.height(), 720);
    const SDL_Color black{0, 0, 0, 255};
    EXPECT_TRUE(isColour(pic.at(5, 5), black));
    EXPECT_TRUE(isColour(pic.at(640, 360), black)); // between the sprites
    // The crate's placeholder, a 200 px block centred at (240, 360), away from its label and rim.
    EXPECT_TRUE(isColour(pic.at(190, 300), toSdl(PlaceholderArt::colour("Crate Block"))));
    EXPECT_TRUE(isColour(pic.at(20, 300), black)); // left of it
    // The PNG replaces the placeholder, drawn over the sprite of a lower order at the same place.
    EXPECT_TRUE(isColour(pic.at(1040, 360), kMagenta));
    EXPECT_TRUE(isColour(pic.at(1010, 330), kMagenta));
    // Forty sparks of 0.4 units at (0, 2): a yellow dot at (640, 160).
    EXPECT_TRUE(isColour(pic.at(640, 160), {255, 255, 0, 255}, 12));
    // A spark reaches 20 pixels from its centre, so 40 pixels below it the background shows.
    EXPECT_TRUE(isColour(pic.at(640, 200), black));
    // The text overlay left white pixels in its box, and only there.
    EXPECT_GT(pic.countNot(black, 40, 560, 540, 680), 300);
    // An area of the same height to the right of the text box, where nothing may be drawn.
    EXPECT_EQ(pic.countNot(black, 600, 560, 900, 680), 0);
}

TEST(Screenshot, WithoutItsPngASpriteIsItsPlaceholder) {
    TempDir dir;
    Shot shot(copyContent(dir));
    std::string error;
    ASSERT_TRUE(shot.host.screenshot(dir.file("shot.png"), error)) << error;
    Picture pic(dir.file("shot.png"));
    ASSERT_TRUE(pic.loaded());
    // The same point is magenta in the test above, where the PNG exists.
    EXPECT_TRUE(isColour(pic.at(1010, 330), toSdl(PlaceholderArt::colour("Override"))));
}

// A 100 x 100 SVG: the left half `left`, the right half `right`.
std::string twoColourSvg(const char* left, const char* right) {
    return std::string(
               R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)") +
           R"(<rect x="0" y="0" width="50" height="100" fill=")" + left + R"("/>)" +
           R"(<rect x="50" y="0" width="50" height="100" fill=")" + right + R"("/></svg>)";
}

TEST(Screenshot, AnSvgIsRasterisedForItsSizeAndComesBeforeAPng) {
    TempDir dir;
    const std::string content = copyContent(dir);
    // Green appears nowhere in the SVG, so a PNG chosen by mistake would fail each check below.
    writeSolidPng(content + "/sprites/Override.png", {0, 255, 0, 255});
    dir.write("content/sprites/Override.svg", twoColourSvg("#ff0000", "#0000ff"));
    Shot shot(content);
    std::string error;
    ASSERT_TRUE(shot.host.screenshot(dir.file("shot.png"), error)) << error;
    Picture pic(dir.file("shot.png"));
    ASSERT_TRUE(pic.loaded());
    // The 100 px sprite centred at (1040, 360): red on the left, blue on the right, sharp at the seam.
    EXPECT_TRUE(isColour(pic.at(1000, 360), {255, 0, 0, 255}));
    // Three pixels to either side of the seam at x = 1040. A small raster stretched to this size
    // would blend the two colours here.
    EXPECT_TRUE(isColour(pic.at(1037, 330), {255, 0, 0, 255}));
    EXPECT_TRUE(isColour(pic.at(1043, 330), {0, 0, 255, 255}));
    EXPECT_TRUE(isColour(pic.at(1080, 390), {0, 0, 255, 255}));
}

TEST(Screenshot, ATiledSpriteRepeatsAtItsWorldSizeWithItsFillBelow) {
    TempDir dir;
    const std::string content = copyContent(dir);
    dir.write("content/sprites/Crate Block.svg", twoColourSvg("#ff0000", "#0000ff"));
    dir.write("content/sprites/Earth.svg", twoColourSvg("#00ff00", "#00ff00"));
    // One tile is 1 x 1 units, or 100 pixels. In the top row red therefore covers 140 to 190 and
    // 240 to 290, with blue in the 50 pixels after each.
    dir.write("content/sprites/tiles.json", R"({"Crate Block": {"tile": [1, 1], "fill": "Earth"}})");
    Shot shot(content);
    std::string error;
    ASSERT_TRUE(shot.host.screenshot(dir.file("shot.png"), error)) << error;
    Picture pic(dir.file("shot.png"));
    ASSERT_TRUE(pic.loaded());
    // The 2 x 2 unit block spans (140..340, 260..460): two 100 px tiles a row, the second row the fill.
    EXPECT_TRUE(isColour(pic.at(160, 300), {255, 0, 0, 255}));
    EXPECT_TRUE(isColour(pic.at(220, 300), {0, 0, 255, 255}));
    EXPECT_TRUE(isColour(pic.at(260, 300), {255, 0, 0, 255}));
    EXPECT_TRUE(isColour(pic.at(320, 300), {0, 0, 255, 255}));
    // Both points lie in the lower row, 360 to 460, where the fill takes the place of the red and
    // blue tile.
    EXPECT_TRUE(isColour(pic.at(200, 420), {0, 255, 0, 255}));
    EXPECT_TRUE(isColour(pic.at(300, 420), {0, 255, 0, 255}));
}

// A magenta square at (3, 0), screen (940, 360), under a wall that fills the screen, red on its left half
// and blue on its right. Whatever the wall does not hide must still be drawn.
TEST(Screenshot, ASpriteShowsUnlessAnOpaqueSpriteOverItHidesIt) {
    struct Case {
        const char* name;
        bool hole; // a see-through hole in the wall over the square
        float alpha;
        bool flip;
        // Expected colours at (300, 360), where the wall covers only the background, and at (940,
        // 360), where it covers the square.
        SDL_Color left, under;
    };
    const SDL_Color red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    // In the last case each result is half wall and half what lies behind it: red over green gives
    // (128, 128, 0), and blue over magenta gives (128, 0, 255).
    const Case cases[] = {
        {"opaque", false, 1, false, red, blue},
        {"mirrored", false, 1, true, blue, red},
        {"with a hole", true, 1, false, red, kMagenta},
        {"translucent over the green background", false, 0.5f, false, {128, 128, 0, 255}, {128, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const std::string content = copyContent(dir);
        writeSolidPng(content + "/sprites/Under.png", kMagenta);
        std::string wall = twoColourSvg("#ff0000", "#0000ff");
        if (c.hole) {
            // The hole spans 70 to 80 across and 40 to 60 down in the picture. Stretched over 14 x
            // 8 units it covers x 920 to 1060 and y 280 to 440 on screen, so the sampled point
            // (940, 360) lies inside it.
            wall =
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
                R"(<path fill-rule="evenodd" fill="#ff0000" d="M0 0H50V100H0Z"/>)"
                R"(<path fill-rule="evenodd" fill="#0000ff" d="M50 0H100V100H50ZM70 40V60H80V40Z"/></svg>)";
        }
        dir.write("content/sprites/Wall.svg", wall);
        // The wall's 14 x 8 units are 1400 x 800 pixels, more than the screen. Its higher
        // sortingOrder puts it over the square, and flipX and the colour's alpha come from the
        // case.
        dir.write("content/scenes/Cover.json", std::string(R"({"objects": [
                    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0],
                     "components": [{"type": "Camera", "orthographicSize": 3.6, "backgroundColor": [0, 1, 0]}]},
                    {"name": "Under", "position": [3, 0],
                     "components": [{"type": "SpriteRenderer", "sprite": "Under", "size": [1, 1]}]},
                    {"name": "Wall", "position": [0, 0],
                     "components": [{"type": "SpriteRenderer", "sprite": "Wall", "size": [14, 8], "sortingOrder": 1,
                                     "flipX": )") + (c.flip ? "true" : "false") +
                                                   R"(, "color": [1, 1, 1, )" + std::to_string(c.alpha) +
                                                   "]}]}]}");
        // Shot loads a scene of the fixture by name, so this test drives a host itself to load the
        // scene file it has just written.
        app::GameHost host(hostOptions(content));
        std::string error;
        ASSERT_TRUE(host.start(error)) << error;
        ASSERT_TRUE(host.loadSceneFile(content + "/scenes/Cover.json", error)) << error;
        host.runFrames(2, 1.0 / 60.0);
        ASSERT_TRUE(host.screenshot(dir.file("shot.png"), error)) << error;
        Picture pic(dir.file("shot.png"));
        ASSERT_TRUE(pic.loaded());
        EXPECT_TRUE(isColour(pic.at(300, 360), c.left));
        EXPECT_TRUE(isColour(pic.at(940, 360), c.under));
    }
}

TEST(Screenshot, ASpriteWithNoArtIsALabelledBoxAndOneWarning) {
    TempDir dir;
    Shot shot(copyContent(dir));
    // Emptied after the start, so that the count covers the two screenshots; the second must not
    // repeat the warning.
    Log::clear();
    std::string error;
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(shot.host.screenshot(dir.file("shot.png"), error)) << error;
    int warnings = 0;
    for (const auto& line : Log::lines())
        if (line.find("\"Crate Block\" has no art") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1);
    Picture pic(dir.file("shot.png"));
    ASSERT_TRUE(pic.loaded());
    EXPECT_TRUE(isColour(pic.at(190, 300), toSdl(PlaceholderArt::colour("Crate Block"))));
}

// Sizes are rounded up to the next of eight steps between one power of two and the next. After 64
// comes 64 * 2^(1/8), about 70, so 65 and 69 share a raster. The ends are held at 8 and
// kMaxRaster.
TEST(Screenshot, RasterSizesStepEightTimesAnOctave) {
    EXPECT_EQ(SpriteTextures::rasterSize(0), 8);
    EXPECT_EQ(SpriteTextures::rasterSize(64), 64);
    EXPECT_EQ(SpriteTextures::rasterSize(65), 70);
    EXPECT_EQ(SpriteTextures::rasterSize(69), 70);
    EXPECT_EQ(SpriteTextures::rasterSize(100000), SpriteTextures::kMaxRaster);
}

TEST(Screenshot, AnUnwritablePathIsReported) {
    TempDir dir;
    Shot shot(copyContent(dir));
    std::string error;
    // The folders do not exist, so the file cannot be created. The call returns false and the
    // error must name the file.
    EXPECT_FALSE(shot.host.screenshot(dir.file("no/such/folder/shot.png"), error));
    EXPECT_NE(error.find("shot.png"), std::string::npos) << error;
}

TEST(Screenshot, TheRunnerWritesOneWithNoDisplayAtAll) {
    TempDir dir, data;
    const std::string content = copyContent(dir);
    writeSolidPng(content + "/sprites/Override.png", kMagenta);
    const std::string png = dir.file("last.png");
    auto r =
        runProgram(BRANNOK_SIM_PATH,
                   {"--content", content, "--data-dir", data.path(), "--frames", "3", "--screenshot", png},
                   {}, {"DISPLAY", "WAYLAND_DISPLAY"});
    // Stops here on failure, showing the runner's own error output, since there would be no
    // picture to read.
    ASSERT_EQ(r.status, 0) << r.err;
    Picture pic(png);
    ASSERT_TRUE(pic.loaded());
    EXPECT_TRUE(isColour(pic.at(1040, 360), kMagenta));
}

TEST(Screenshot, RenderSettingsSetItsSizeAndBadOnesStopTheRunner) {
    struct Case {
        const char* json;
        int status;
        const char* expect;
    };
    // One valid setting file, then a wrong type, a value out of range, an unknown entry and broken
    // JSON. Each bad one must end the runner with status 2 and a message that names render.json.
    const Case cases[] = {
        {R"({"screenWidth": 320, "screenHeight": 200})", 0, ""},
        {R"({"screenWidth": "wide"})", 2, "render.json: screenWidth: expected a whole number"},
        {R"({"screenHeight": 4})", 2, "render.json: screenHeight"},
        {R"({"pixelsPerUnit": 100})", 2, "render.json: unknown entry \"pixelsPerUnit\""},
        {R"({"screenWidth": )", 2, "render.json: not valid JSON"},
    };
    for (const auto& c : cases) {
        // Fresh folders for each case, so that no settings or picture carry over from the one
        // before.
        TempDir dir, data;
        const std::string content = copyContent(dir);
        dir.write("content/render.json", c.json);
        auto r = runProgram(BRANNOK_SIM_PATH,
                            {"--content", content, "--data-dir", data.path(), "--frames", "1", "--screenshot",
                             dir.file("s.png")},
                            {}, {"DISPLAY", "WAYLAND_DISPLAY"});
        EXPECT_EQ(r.status, c.status) << c.json << "\n" << r.err;
        EXPECT_NE(r.err.find(c.expect), std::string::npos) << r.err;
        // A picture is expected only from the run that succeeds, and it must have the size the
        // settings gave.
        if (c.status == 0) {
            Picture pic(dir.file("s.png"));
            ASSERT_TRUE(pic.loaded());
            EXPECT_EQ(pic.width(), 320);
            EXPECT_EQ(pic.height(), 200);
        }
    }
}

} // namespace
