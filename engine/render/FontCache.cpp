#include "engine/render/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr size_t kMaxFonts = 32;
} // namespace

FontCache::FontCache() {
    ttfReady_ = TTF_Init() == 0;
}

FontCache::~FontCache() {
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfReady_) TTF_Quit();
}

TTF_Font* FontCache::font(int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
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

} // namespace engine
