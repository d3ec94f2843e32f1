/*
 * Renders a text once and keeps its texture, keyed by everything that changes its look: string,
 * size, weight, wrap width and alignment. text() stamps the entry with the current frame number on
 * each use; endFrame() moves that number on and, once there are enough entries, drops those with
 * too old a stamp. An Entry pointer stays usable until endFrame() drops it, since adding to a
 * std::map moves no other entry.
 */
#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace engine {

namespace {
constexpr uint64_t kKeepFrames = 90;
constexpr size_t kTrimAbove = 64;
} // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextCache::~TextCache() {
    for (auto& [k, e] : texts_)
        SDL_DestroyTexture(e.texture);
}

const TextCache::Entry* TextCache::text(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                        TextAlign align) {
    if (text.empty()) return nullptr;
    // Clamped before the key is built, so sizes beyond the range share one entry with the limit.
    pixelSize = std::clamp(pixelSize, FontCache::kMinSize, FontCache::kMaxSize);
    wrapWidth = std::max(wrapWidth, 0);
    Key key{std::string(text), pixelSize, bold, wrapWidth, static_cast<int>(align)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* f = fonts_.font(pixelSize, bold)) {
        TTF_SetFontWrappedAlign(f, align == TextAlign::Left     ? TTF_WRAPPED_ALIGN_LEFT
                                   : align == TextAlign::Center ? TTF_WRAPPED_ALIGN_CENTER
                                                                : TTF_WRAPPED_ALIGN_RIGHT);
        const SDL_Color white{255, 255, 255, 255};
        const std::string s(text);
        SDL_Surface* surf =
            TTF_RenderUTF8_Blended_Wrapped(f, s.c_str(), white, static_cast<Uint32>(wrapWidth));
        if (surf) {
            e.texture = SDL_CreateTextureFromSurface(renderer_, surf);
            e.w = surf->w;
            e.h = surf->h;
            SDL_FreeSurface(surf);
            if (e.texture) SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A failed render is stored too, with a null texture, so it is not tried again each frame
    // while the text stays in use.
    auto& stored = texts_[std::move(key)] = e;
    return stored.texture ? &stored : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    if (texts_.size() <= kTrimAbove) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        // With 65 or more texts, one last used in frame 10 survives while frame_ is at most 100
        // and goes at 101.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
