#pragma once
#include <map>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteTiling.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Textures for sprites on one renderer. A sprite's art is <spritesDir>/<name>.svg, rasterised for the size
// it is drawn at (rounded up to a few sizes per octave, so a pulsing sprite is not redrawn every frame), or
// <name>.png as it is. A name without art gets the white placeholder shapes, tinted with the name's colour,
// and one warning in the log.
class SpriteTextures {
  public:
    static constexpr int kShapeSize = 128;
    // Texture pixels from each edge of a block shape that hold its rounded corner and rim; the rest
    // stretches.
    static constexpr float kShapeBorder = 36;
    // Larger rasters would cost more memory than they show.
    static constexpr int kMaxRaster = 4096;

    SpriteTextures(SDL_Renderer* renderer, std::string spritesDir);
    ~SpriteTextures();
    SpriteTextures(const SpriteTextures&) = delete;
    SpriteTextures& operator=(const SpriteTextures&) = delete;

    // Mirrorings baked into a texture: a software renderer flips only through a slow path that allocates
    // scratch surfaces on every draw.
    enum Mirror { kNoMirror = 0, kMirrorX = 1, kMirrorY = 2 };

    // The art of `name` for a rectangle of w x h pixels, or nullptr when the sprite has none.
    SDL_Texture* art(const std::string& name, float w, float h, int mirror = kNoMirror);
    SDL_Texture* shape(PlaceholderShape s, int mirror = kNoMirror);
    // True when every pixel of the texture, one of these, is fully opaque: drawn upright and untinted by
    // alpha, it hides what is beneath it.
    bool opaque(SDL_Texture* tex) const { return opaque_.count(tex) != 0; }
    const SpriteTiling& tiling() const { return tiling_; }

    static bool safeName(const std::string& name);
    // The raster size used for `pixels`: the next of eight steps per octave, at least 8.
    static int rasterSize(float pixels);

  private:
    struct Source {
        bool svg = false;
        std::vector<char> bytes; // the SVG text
        int width = 0, height = 0;
        SDL_Texture* png = nullptr;
    };
    const Source* source(const std::string& name);
    SDL_Texture* rasterise(const std::string& name, const Source& s, int w, int h, int mirror);
    SDL_Texture* mirroredPng(const std::string& name, int mirror);
    SDL_Texture* texture(SDL_Surface* surface, int mirror);

    SDL_Renderer* renderer_;
    std::string dir_;
    bool imageReady_ = false;
    SpriteTiling tiling_;
    std::map<std::string, Source, std::less<>> sources_; // misses too, so the folder is read once a name
    std::map<std::string, SDL_Texture*, std::less<>> rasters_;
    std::map<std::pair<PlaceholderShape, int>, SDL_Texture*> shapes_;
    std::unordered_set<const SDL_Texture*> opaque_;
};

} // namespace engine
