/*
 * Turns sprite names and placeholder shapes into textures and caches them until destruction. art()
 * asks source() for the name, which looks in the folder once and remembers a failure too; a PNG
 * then gives its single texture or a mirrored reload, an SVG a raster at a stepped size. Surfaces
 * meant for drawing end in texture(), which mirrors, uploads and frees them and records the opaque
 * ones in opaque_. The renderer must still exist when the destructor runs, as the textures belong
 * to it.
 */
#include "engine/render/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr int kShapeSize = SpriteTextures::kShapeSize;
constexpr float kRim = 5.0f;       // pixels of darker edge, so touching shapes stay apart
constexpr float kRimShade = 0.62f; // the rim's brightness before tinting

// Signed distance from a point to the shape, in texture pixels (negative inside).
float distanceTo(PlaceholderShape s, float x, float y) {
    const float half = kShapeSize / 2.0f;
    const float px = x - half, py = y - half;
    switch (s) {
    case PlaceholderShape::Circle:
        return std::sqrt(px * px + py * py) - (half - 1);
    case PlaceholderShape::Triangle: {
        // Pointing up: apex at the top centre, base along the bottom.
        const float top = 1, bottom = kShapeSize - 1.0f;
        // Runs from 0 at the apex to 1 at the base, and the half width grows with it.
        const float t = (y - top) / (bottom - top);
        const float halfWidth = std::max(t, 0.0f) * (half - 1);
        const float dx = std::fabs(px) - halfWidth, dy = std::max(top - y, y - bottom);
        // The slanted sides go half - 1 across for twice that down, so the true distance to them
        // is 2/sqrt(5), about 0.9, of the horizontal gap.
        return std::max(dx * 0.9f, dy);
    }
    case PlaceholderShape::Rect:
        return std::max(std::fabs(px), std::fabs(py)) - (half - 1);
    case PlaceholderShape::RoundedRect: {
        // Measured from an inner square grown by r, which rounds the corners. Everywhere within
        // that square the result is -r, so the middle escapes the rim shade only while r is at
        // least kRim.
        const float r = kShapeSize * 0.22f, inner = half - 1 - r;
        const float qx = std::max(std::fabs(px) - inner, 0.0f), qy = std::max(std::fabs(py) - inner, 0.0f);
        return std::sqrt(qx * qx + qy * qy) - r;
    }
    }
    // One pixel outside, which drawShape() turns into full transparency.
    return 1;
}

// Grey levels only, because the tint is multiplied in at draw time: the middle stays white and
// takes the tint unchanged, the rim takes a darker version of it.
SDL_Surface* drawShape(PlaceholderShape s) {
    SDL_Surface* surf =
        SDL_CreateRGBSurfaceWithFormat(0, kShapeSize, kShapeSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return nullptr;
    auto* px = static_cast<Uint32*>(surf->pixels);
    // The pitch is in bytes and may include padding, so rows are stepped by it and not by the
    // width.
    const int stride = surf->pitch / 4;
    for (int y = 0; y < kShapeSize; ++y)
        for (int x = 0; x < kShapeSize; ++x) {
            const float d = distanceTo(s, x + 0.5f, y + 0.5f);
            // Fades over the one pixel around the edge: d = -0.5 gives 1, d = 0 gives 0.5, d = 0.5
            // gives 0.
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float shade = d > -kRim ? kRimShade : 1.0f;
            const auto v = static_cast<Uint32>(shade * 255);
            px[y * stride + x] = (static_cast<Uint32>(alpha * 255) << 24) | (v << 16) | (v << 8) | v;
        }
    return surf;
}

// Each missing name of a sprites folder is reported once a run, however many painters draw it.
void warnMissing(const std::string& dir, const std::string& name) {
    static std::set<std::pair<std::string, std::string>> warned;
    if (warned.emplace(dir, name).second)
        Log::warn("sprite \"" + name + "\" has no art in content/sprites/: drawn as a labelled box");
}

void smooth(SDL_Texture* tex) {
    // The painter's block drawing does not set a blend mode of its own, so the transparent corners
    // of the shapes rely on this one.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
}

// A file that cannot be opened gives an empty vector, not an error; loadSvg() then fails on it.
std::vector<char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Turns the pixels over in place: each row reversed for x, the rows swapped for y.
void mirrorPixels(SDL_Surface* s, int mirror) {
    // Works on whole 32-bit pixels; texture() converts other depths before calling.
    auto* px = static_cast<Uint32*>(s->pixels);
    const int stride = s->pitch / 4;
    if (mirror & SpriteTextures::kMirrorX)
        for (int y = 0; y < s->h; ++y)
            std::reverse(px + y * stride, px + y * stride + s->w);
    // Stops at half the height, or the rows would be swapped back. With 5 rows, 0 and 4 then 1 and
    // 3 change places and row 2 stays.
    if (mirror & SpriteTextures::kMirrorY)
        for (int y = 0; y < s->h / 2; ++y)
            std::swap_ranges(px + y * stride, px + y * stride + s->w, px + (s->h - 1 - y) * stride);
}

bool allOpaque(SDL_Surface* s) {
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format)) return SDL_HasColorKey(s) == SDL_FALSE;
    // When the pixels cannot be examined the answer is false, which costs some speed but no
    // correctness: the texture is blended and hides nothing.
    if (s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return false;
    const Uint32 mask = s->format->Amask;
    bool all = true;
    for (int y = 0; y < s->h && all; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & mask) != mask) {
                all = false;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return all;
}

SDL_Surface* loadSvg(const std::vector<char>& bytes, int w, int h) {
    // The stream reads straight from bytes without copying, so it is closed here, before the
    // caller can release them.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    return s;
}

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::string spritesDir)
    : renderer_(renderer), dir_(std::move(spritesDir)) {
    // Without PNG support source() looks for no files at all, SVG included, and every name is
    // drawn as a placeholder.
    imageReady_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
    std::vector<std::string> errors;
    tiling_.load(dir_, errors);
    for (const auto& e : errors)
        Log::warn(e);
}

// These three maps own the textures; opaque_ repeats some of the same pointers and must not free
// them.
SpriteTextures::~SpriteTextures() {
    for (auto& [k, s] : sources_)
        if (s.png) SDL_DestroyTexture(s.png);
    for (auto& [k, t] : rasters_)
        SDL_DestroyTexture(t);
    for (auto& [k, t] : shapes_)
        SDL_DestroyTexture(t);
}

bool SpriteTextures::safeName(const std::string& name) {
    // A leading dot rules out "..", the separators rule out other folders, and an embedded NUL
    // would end the path early when it is passed on as a C string.
    if (name.empty() || name.front() == '.') return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

int SpriteTextures::rasterSize(float pixels) {
    // Written as a negation so that NaN also ends up at 8.
    if (!(pixels > 8)) return 8;
    // Eight steps per octave: at most 9% larger than asked, and a few sizes for anything that pulses.
    const float steps = std::ceil(std::log2(pixels) * 8 - 1e-4f);
    // For 100 pixels, log2 times 8 is about 53.15, rounded up to 54 steps, which gives 108. The
    // small subtraction above keeps an exact step such as 64 from slipping to the next one.
    // kMaxRaster caps the result.
    return std::min(kMaxRaster, static_cast<int>(std::ceil(std::exp2(steps / 8))));
}

const SpriteTextures::Source* SpriteTextures::source(const std::string& name) {
    // A stored width of 0 marks a name without usable art, so the disk is not searched again for
    // it on every draw.
    if (auto it = sources_.find(name); it != sources_.end())
        return it->second.width > 0 ? &it->second : nullptr;
    Source s;
    std::error_code ec;
    const std::string base = dir_ + "/" + name;
    if (imageReady_ && !dir_.empty() && safeName(name)) {
        // An SVG wins over a PNG of the same name. Passing ec makes a file system error count as
        // no file instead of throwing.
        if (std::filesystem::is_regular_file(base + ".svg", ec)) {
            s.svg = true;
            // The bytes are kept because each new raster size parses them again.
            s.bytes = readFile(base + ".svg");
            // Drawn once at its own size to learn its proportions.
            if (SDL_Surface* natural = loadSvg(s.bytes, 0, 0)) {
                s.width = natural->w;
                s.height = natural->h;
                SDL_FreeSurface(natural);
            } else {
                Log::warn("sprite " + base + ".svg cannot be read: " + SDL_GetError());
            }
        } else if (std::filesystem::is_regular_file(base + ".png", ec)) {
            if (SDL_Surface* surf = IMG_Load((base + ".png").c_str())) {
                s.width = surf->w;
                s.height = surf->h;
                s.png = texture(surf, kNoMirror);
            }
            if (!s.png) {
                Log::warn("sprite " + base + ".png cannot be read: " + SDL_GetError());
                // The image may have loaded and only the upload failed, so the width set above is
                // cleared to mark the name as missing.
                s.width = 0;
            }
        }
    }
    if (s.width <= 0) warnMissing(dir_, name);
    auto [it, added] = sources_.emplace(name, std::move(s));
    return it->second.width > 0 ? &it->second : nullptr;
}

// A texture of the surface, mirrored as asked, which it frees.
SDL_Texture* SpriteTextures::texture(SDL_Surface* surface, int mirror) {
    if (!surface) return nullptr;
    if (mirror != kNoMirror && surface->format->BytesPerPixel != 4) {
        SDL_Surface* wide = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        if (!(surface = wide)) return nullptr;
    }
    if (mirror != kNoMirror && SDL_LockSurface(surface) == 0) {
        mirrorPixels(surface, mirror);
        SDL_UnlockSurface(surface);
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    // Has to come before the surface is freed, since the pixels are read from it and not from the
    // texture.
    if (tex && allOpaque(surface)) opaque_.insert(tex);
    SDL_FreeSurface(surface);
    if (tex) smooth(tex);
    return tex;
}

SDL_Texture* SpriteTextures::rasterise(const std::string& name, const Source& s, int w, int h, int mirror) {
    // A key looks like "tree@128x64", with "~" and the mirror bits added for a mirrored copy.
    std::string key = name + "@" + std::to_string(w) + "x" + std::to_string(h);
    if (mirror != kNoMirror) key += "~" + std::to_string(mirror);
    if (auto it = rasters_.find(key); it != rasters_.end()) return it->second;
    SDL_Texture* tex = texture(loadSvg(s.bytes, w, h), mirror);
    // A null result is stored as well, so a raster that failed is not attempted again each frame.
    rasters_.emplace(key, tex);
    return tex;
}

SDL_Texture* SpriteTextures::mirroredPng(const std::string& name, int mirror) {
    const std::string key = name + "@png~" + std::to_string(mirror);
    if (auto it = rasters_.find(key); it != rasters_.end()) return it->second;
    // The file is loaded again because source() keeps just the texture of a PNG, not its pixels.
    SDL_Texture* tex = texture(IMG_Load((dir_ + "/" + name + ".png").c_str()), mirror);
    rasters_.emplace(key, tex);
    return tex;
}

SDL_Texture* SpriteTextures::art(const std::string& name, float w, float h, int mirror) {
    const Source* s = source(name);
    if (!s) return nullptr;
    if (!s->svg) {
        if (mirror == kNoMirror) return s->png;
        SDL_Texture* m = mirroredPng(name, mirror);
        return m ? m : s->png;
    }
    // The SVG keeps its proportions when rasterised; drawn stretched to the rectangle, it is rasterised
    // at the larger of the two scales so neither side is blurred.
    const float scale = std::max(w / static_cast<float>(s->width), h / static_cast<float>(s->height));
    // An SVG of 100 x 50 drawn at 80 x 60 has scales 0.8 and 1.2; the larger asks for 120 pixels
    // of width, which steps up to 128, and the height follows as 64.
    const int rw = rasterSize(static_cast<float>(s->width) * scale);
    const int rh = static_cast<int>(
        std::ceil(static_cast<float>(rw) * static_cast<float>(s->height) / static_cast<float>(s->width)));
    // The width is already capped, so this concerns tall pictures: the height is cut to the limit
    // and the width shrunk by the same ratio.
    if (rh > kMaxRaster) return rasterise(name, *s, rw * kMaxRaster / rh, kMaxRaster, mirror);
    return rasterise(name, *s, rw, rh, mirror);
}

SDL_Texture* SpriteTextures::shape(PlaceholderShape s, int mirror) {
    const auto key = std::make_pair(s, mirror);
    if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
    // Drawn at one fixed size whatever the rectangle; the painter scales it.
    SDL_Texture* tex = texture(drawShape(s), mirror);
    shapes_[key] = tex;
    return tex;
}

} // namespace engine
