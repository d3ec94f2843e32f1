// Every sprite the content names has art in content/sprites/ that the renderer can read, so no labelled box
// shows in play. A chapter that adds sprites adds their SVG files with them (see content/sprites/README.md).
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <vector>

#include "app/common/GameHost.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/SpriteNames.h"
#include "engine/render/SpriteTiling.h"

namespace {

std::string spritesDir() {
    return engine::ContentLibrary::defaultRoot() + "/sprites";
}

// The art of a sprite, rasterised small; false with the reason when there is none or it cannot be read.
bool readable(const std::string& name, std::string& why) {
    const std::string svg = spritesDir() + "/" + name + ".svg", png = spritesDir() + "/" + name + ".png";
    SDL_Surface* s = nullptr;
    if (std::filesystem::is_regular_file(svg)) {
        SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
        s = rw ? IMG_LoadSizedSVG_RW(rw, 32, 32) : nullptr;
        if (rw) SDL_RWclose(rw);
    } else if (std::filesystem::is_regular_file(png)) {
        s = IMG_Load(png.c_str());
    } else {
        why = "no " + name + ".svg";
        return false;
    }
    if (!s) why = std::string("unreadable: ") + SDL_GetError();
    SDL_FreeSurface(s);
    return s != nullptr;
}

} // namespace

TEST(SpriteArtTest, EverySpriteNamedByTheContentHasArt) {
    // The game's own types must be registered before their sprite fields can be found.
    app::HostOptions options;
    options.memoryStore = true;
    app::GameHost host(options);
    std::string err;
    ASSERT_TRUE(host.start(err)) << err;

    const auto names = engine::SpriteNames::collect(engine::ContentLibrary::defaultRoot());
    ASSERT_GT(names.size(), 100u) << "the walk over the content found too few sprites";
    for (const auto& [name, file] : names) {
        std::string why;
        EXPECT_TRUE(readable(name, why)) << "\"" << name << "\", named in " << file << ": " << why;
    }
}

TEST(SpriteArtTest, TheTilingFileIsValidAndItsSpritesHaveArt) {
    engine::SpriteTiling tiling;
    std::vector<std::string> errors;
    tiling.load(spritesDir(), errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    for (const auto& [name, tile] : tiling.all()) {
        std::string why;
        EXPECT_TRUE(readable(name, why)) << name << ": " << why;
        if (!tile.fill.empty()) {
            EXPECT_TRUE(readable(tile.fill, why)) << tile.fill << ": " << why;
        }
    }
}
