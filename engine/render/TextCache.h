#pragma once
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/render/FontCache.h"
#include "engine/render/Painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Fonts by size and rendered texts as textures for one renderer. Texts not drawn for a while are dropped,
// so a changing number (a countdown) does not pile up textures.
class TextCache {
  public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };

    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // White text (tint it with the texture's colour modulation); nullptr when it cannot be drawn.
    const Entry* text(std::string_view text, int pixelSize, bool bold, int wrapWidth, TextAlign align);
    // Called once per frame: forgets texts that were not drawn in the last frames.
    void endFrame();
    size_t size() const { return texts_.size(); }
    FontCache& fonts() { return fonts_; }

  private:
    using Key = std::tuple<std::string, int, bool, int, int>;

    SDL_Renderer* renderer_;
    FontCache fonts_;
    uint64_t frame_ = 0;
    std::map<Key, Entry, std::less<>> texts_;
};

} // namespace engine
