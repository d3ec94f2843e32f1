/*
 * Keeps copies of textures at the pixel sizes they are drawn in. at() finds or makes a copy and
 * marks it used, and endFrame() destroys those not requested since its previous call.
 */
#include "engine/render/ScaledTextures.h"

#include <SDL.h>

namespace engine {

ScaledTextures::~ScaledTextures() {
    for (auto& [key, c] : copies_)
        if (c.texture) SDL_DestroyTexture(c.texture);
}

// The result is never the caller's to destroy: it is either the source or a copy owned by the
// cache. Whenever no copy can be had, the source comes back.
SDL_Texture* ScaledTextures::at(SDL_Texture* source, int w, int h) {
    int sw = 0, sh = 0;
    if (!source || w <= 0 || h <= 0 || SDL_QueryTexture(source, nullptr, nullptr, &sw, &sh) != 0)
        return source;
    if ((sw == w && sh == h) || static_cast<long>(w) * h > kMaxPixels) return source;
    auto [it, added] = copies_.try_emplace({source, w, h});
    // A failed copy is stored as null, so it is not tried again while the entry is requested every
    // frame.
    if (added) it->second.texture = make(source, w, h);
    it->second.used = true;
    return it->second.texture ? it->second.texture : source;
}

// The source's pixels, alpha and all, stretched into a target of the new size, as the renderer would scale
// them while drawing.
SDL_Texture* ScaledTextures::make(SDL_Texture* source, int w, int h) const {
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!copy) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureBlendMode(source, &mode);
    SDL_GetTextureColorMod(source, &r, &g, &b);
    SDL_GetTextureAlphaMod(source, &a);
    // Without blending, the source's alpha is written unchanged instead of being mixed with the
    // target, and neutral modulation keeps a current tint out of the copy.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    const bool ok =
        SDL_SetRenderTarget(renderer_, copy) == 0 && SDL_RenderCopy(renderer_, source, nullptr, nullptr) == 0;
    // The old target and the source's settings are restored even after a failure, as the caller
    // may be in the middle of a frame.
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureBlendMode(source, mode);
    SDL_SetTextureColorMod(source, r, g, b);
    SDL_SetTextureAlphaMod(source, a);
    if (!ok) {
        SDL_DestroyTexture(copy);
        return nullptr;
    }
    SDL_SetTextureBlendMode(copy, mode);
    return copy;
}

void ScaledTextures::endFrame() {
    for (auto it = copies_.begin(); it != copies_.end();) {
        // A copy used in one frame and idle in the next loses its mark at the first call and is
        // destroyed at the second.
        if (it->second.used) {
            it->second.used = false;
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = copies_.erase(it);
    }
}

} // namespace engine
