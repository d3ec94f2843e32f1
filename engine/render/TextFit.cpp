/*
 * Finds the size at which a label fits its box by measuring it with the fonts of the FontCache.
 * size() looks in its own cache first, then tries fits() at ever smaller sizes; fits() counts the
 * wrapped lines and compares their height with the box.
 */
#include "engine/render/TextFit.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/FontCache.h"

namespace engine {

namespace {

constexpr float kStep = 0.92f;
constexpr size_t kMaxCached = 512;

// Zero for an empty string and also when measuring fails, so such a word never counts as too wide.
int widthOf(TTF_Font* f, const std::string& s) {
    int w = 0, h = 0;
    return s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0 ? 0 : w;
}

// Lines of the text wrapped greedily at `wrap` pixels, breaking at spaces and at newlines; false when a
// single word is wider than `wrap`.
bool wrapLines(TTF_Font* f, std::string_view text, int wrap, int& lines) {
    lines = 0;
    size_t start = 0;
    // The end itself counts as a start, so a text that ends in a newline gets one more, empty
    // line.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view para = text.substr(start, end - start);
        std::string line;
        ++lines;
        size_t i = 0;
        while (i < para.size()) {
            const size_t sp = std::min(para.find(' ', i), para.size());
            const std::string word(para.substr(i, sp - i));
            if (widthOf(f, word) > wrap) return false;
            const std::string joined = line.empty() ? word : line + " " + word;
            if (!line.empty() && widthOf(f, joined) > wrap) {
                ++lines;
                line = word;
            } else {
                line = joined;
            }
            i = sp + 1;
        }
        start = end + 1;
    }
    return true;
}

} // namespace

float TextFit::smallest(float pixelSize) {
    // 40 gives 22 (its share), 16 gives 12, and 10 stays 10, so a text set below kMinPixels is not
    // enlarged.
    return std::min(pixelSize, std::max(kMinPixels, pixelSize * kMinShare));
}

bool TextFit::fits(std::string_view text, float boxW, float boxH, float pixelSize, bool bold) {
    TTF_Font* f = fonts_.font(static_cast<int>(std::lround(pixelSize)), false);
    if (!f || text.empty()) return true;
    // The painter thickens bold text by drawing it again a stroke to the right.
    const float extra = bold ? std::max(1.0f, pixelSize / 24) : 0;
    const int wrap = static_cast<int>(std::floor(boxW - extra));
    int lines = 0;
    if (wrap <= 0 || !wrapLines(f, text, wrap, lines)) return false;
    return static_cast<float>(lines * TTF_FontLineSkip(f)) <= boxH + 0.5f;
}

float TextFit::size(std::string_view text, float boxW, float boxH, float pixelSize, bool bold) {
    // The box counts in whole pixels and the size in quarters, so sizes 20 and 20.1 share an entry
    // (both 80).
    Key key{std::string(text), static_cast<int>(boxW), static_cast<int>(boxH),
            static_cast<int>(std::lround(pixelSize * 4)), bold};
    if (auto it = sizes_.find(key); it != sizes_.end()) return it->second;
    const float least = smallest(pixelSize);
    float s = pixelSize;
    // From 40 it tries 40, 36.8, 33.9 and so on; the smallest size, 22, is taken without being
    // measured.
    while (s > least && !fits(text, boxW, boxH, s, bold))
        s = std::max(least, s * kStep);
    if (sizes_.size() >= kMaxCached) sizes_.clear();
    sizes_.emplace(std::move(key), s);
    return s;
}

} // namespace engine
