#include "engine/render/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr int kMinSize = 4, kMaxSize = 300;
constexpr uint64_t kKeepFrames = 90;
constexpr size_t kTrimAbove = 64;
constexpr size_t kMaxFonts = 32;
} // namespace

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    ttfReady_ = TTF_Init() == 0;
}

TextCache::~TextCache() {
    for (auto& [k, e] : texts_)
        SDL_DestroyTexture(e.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    // Dragging a window's edge scales the UI through many sizes; rendered texts do not need their font.
    if (fonts_.size() >= kMaxFonts) {
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    TTF_Font* f = ttfReady_ ? TTF_OpenFont(bold ? kBold : kRegular, pixelSize) : nullptr;
    if (!f && !warned_) {
        warned_ = true;
        Log::warn(std::string("text cannot be drawn: the DejaVu fonts are missing (") +
                  (bold ? kBold : kRegular) + ")");
    }
    fonts_[key] = f; // a miss is remembered too, so a missing font is looked for once
    return f;
}

const TextCache::Entry* TextCache::text(std::string_view text, int pixelSize, bool bold, int wrapWidth,
                                        TextAlign align) {
    if (text.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
    wrapWidth = std::max(wrapWidth, 0);
    Key key{std::string(text), pixelSize, bold, wrapWidth, static_cast<int>(align)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture ? &it->second : nullptr;
    }
    Entry e;
    e.lastUsed = frame_;
    if (TTF_Font* f = font(pixelSize, bold)) {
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
    auto& stored = texts_[std::move(key)] = e;
    return stored.texture ? &stored : nullptr;
}

void TextCache::endFrame() {
    ++frame_;
    if (texts_.size() <= kTrimAbove) return;
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
