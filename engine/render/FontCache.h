#pragma once
#include <map>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The DejaVu fonts opened by pixel size, for drawing and measuring texts. A missing font is reported once.
class FontCache {
  public:
    static constexpr int kMinSize = 4, kMaxSize = 300;

    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // nullptr when the font cannot be opened; the size is clamped to kMinSize..kMaxSize.
    TTF_Font* font(int pixelSize, bool bold);

  private:
    bool ttfReady_ = false;
    bool warned_ = false;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

} // namespace engine
