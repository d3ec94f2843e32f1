#pragma once
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace engine {

class FontCache;

// Fits a text to its box: wrapped at the box's width, as the painter draws it, and shrunk step by step
// until every line, and every word on its own, fits the box, down to a smallest size.
class TextFit {
  public:
    // Below this share of its set size a text would no longer read as the same label; nor below kMinPixels.
    static constexpr float kMinShare = 0.55f;
    static constexpr float kMinPixels = 12;

    explicit TextFit(FontCache& fonts) : fonts_(fonts) {}

    // The size to draw at: `pixelSize` when it fits, else the largest smaller step that does, else the
    // smallest allowed (the text then overflows).
    float size(std::string_view text, float boxW, float boxH, float pixelSize, bool bold);
    // Whether the text, wrapped at boxW, fits the box at this size (true when no font can measure it).
    bool fits(std::string_view text, float boxW, float boxH, float pixelSize, bool bold);
    static float smallest(float pixelSize);

  private:
    using Key = std::tuple<std::string, int, int, int, bool>;
    FontCache& fonts_;
    std::map<Key, float, std::less<>> sizes_;
};

} // namespace engine
