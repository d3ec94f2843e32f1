#include "engine/render/SpriteTextures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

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
        const float t = (y - top) / (bottom - top);
        const float halfWidth = std::max(t, 0.0f) * (half - 1);
        const float dx = std::fabs(px) - halfWidth, dy = std::max(top - y, y - bottom);
        return std::max(dx * 0.9f, dy);
    }
    case PlaceholderShape::Rect:
        return std::max(std::fabs(px), std::fabs(py)) - (half - 1);
    case PlaceholderShape::RoundedRect: {
        const float r = kShapeSize * 0.22f, inner = half - 1 - r;
        const float qx = std::max(std::fabs(px) - inner, 0.0f), qy = std::max(std::fabs(py) - inner, 0.0f);
        return std::sqrt(qx * qx + qy * qy) - r;
    }
    }
    return 1;
}

SDL_Surface* drawShape(PlaceholderShape s) {
    SDL_Surface* surf =
        SDL_CreateRGBSurfaceWithFormat(0, kShapeSize, kShapeSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surf) return nullptr;
    auto* px = static_cast<Uint32*>(surf->pixels);
    const int stride = surf->pitch / 4;
    for (int y = 0; y < kShapeSize; ++y)
        for (int x = 0; x < kShapeSize; ++x) {
            const float d = distanceTo(s, x + 0.5f, y + 0.5f);
            const float alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float shade = d > -kRim ? kRimShade : 1.0f;
            const auto v = static_cast<Uint32>(shade * 255);
            px[y * stride + x] = (static_cast<Uint32>(alpha * 255) << 24) | (v << 16) | (v << 8) | v;
        }
    return surf;
}

} // namespace

SpriteTextures::SpriteTextures(SDL_Renderer* renderer, std::string spritesDir)
    : renderer_(renderer), dir_(std::move(spritesDir)) {
    imageReady_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
}

SpriteTextures::~SpriteTextures() {
    for (auto& [k, t] : pngs_)
        SDL_DestroyTexture(t);
    for (auto& [k, t] : shapes_)
        SDL_DestroyTexture(t);
}

bool SpriteTextures::safeName(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

SDL_Texture* SpriteTextures::png(const std::string& name) {
    if (auto it = pngs_.find(name); it != pngs_.end()) return it->second;
    SDL_Texture* tex = nullptr;
    if (imageReady_ && !dir_.empty() && safeName(name)) {
        const std::string path = dir_ + "/" + name + ".png";
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            if (SDL_Surface* surf = IMG_Load(path.c_str())) {
                tex = SDL_CreateTextureFromSurface(renderer_, surf);
                SDL_FreeSurface(surf);
            }
            if (tex) {
                SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
            } else {
                Log::warn("sprite " + path + " cannot be read: " + SDL_GetError());
            }
        }
    }
    pngs_.emplace(name, tex); // misses are remembered: the folder is not searched every frame
    return tex;
}

SDL_Texture* SpriteTextures::shape(PlaceholderShape s) {
    if (auto it = shapes_.find(s); it != shapes_.end()) return it->second;
    SDL_Texture* tex = nullptr;
    if (SDL_Surface* surf = drawShape(s)) {
        tex = SDL_CreateTextureFromSurface(renderer_, surf);
        SDL_FreeSurface(surf);
    }
    if (tex) {
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    shapes_[s] = tex;
    return tex;
}

} // namespace engine
