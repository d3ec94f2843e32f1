/*
 * Derives a placeholder's colour, shape and label from the sprite name alone, keeping no state.
 * The name's hash supplies hue, saturation and brightness, while a keyword table decides the
 * shape. labelColour() works from a background colour instead, so text stays legible on whatever
 * was picked.
 */
#include "engine/render/PlaceholderArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

struct ShapeKeyword {
    const char* word;
    PlaceholderShape shape;
};

// First match wins; matched without regard to case.
constexpr ShapeKeyword kShapeKeywords[] = {
    {"orb", PlaceholderShape::Circle},      {"ball", PlaceholderShape::Circle},
    {"coin", PlaceholderShape::Circle},     {"bubble", PlaceholderShape::Circle},
    {"spike", PlaceholderShape::Triangle},  {"thorn", PlaceholderShape::Triangle},
    {"ground", PlaceholderShape::Rect},     {"platform", PlaceholderShape::Rect},
    {"wall", PlaceholderShape::Rect},       {"tile", PlaceholderShape::Rect},
    {"background", PlaceholderShape::Rect}, {"sky", PlaceholderShape::Rect},
};

constexpr size_t kMaxLabelBytes = 18;

// Matches anywhere inside the name, so "fireball_wall" is a circle: "ball" stands before "wall" in
// the table. The casts matter because tolower is undefined for negative char values, such as UTF-8
// bytes where char is signed.
bool containsNoCase(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

// Expects h from 0 up to 360, s and v from 0 to 1. For 90, 0.5, 0.8: c is 0.4, x 0.2 and m 0.4,
// giving (0.6, 0.8, 0.4).
Color fromHsv(float h, float s, float v) {
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

} // namespace

uint32_t PlaceholderArt::hash(std::string_view name) {
    uint32_t h = 2166136261u; // FNV-1a: stable across runs and machines
    for (unsigned char c : name)
        h = (h ^ c) * 16777619u;
    return h;
}

Color PlaceholderArt::colour(std::string_view name) {
    // Different bits feed each part: hue 0 to 359, saturation 0.45 to 0.74, brightness 0.70 to
    // 0.94.
    const uint32_t h = hash(name);
    const float hue = static_cast<float>(h % 360);
    const float sat = 0.45f + static_cast<float>((h >> 9) % 30) / 100.0f;
    const float val = 0.70f + static_cast<float>((h >> 17) % 25) / 100.0f;
    return fromHsv(hue, sat, val);
}

PlaceholderShape PlaceholderArt::shape(std::string_view name) {
    for (const auto& k : kShapeKeywords)
        if (containsNoCase(name, k.word)) return k.shape;
    return PlaceholderShape::RoundedRect;
}

std::string PlaceholderArt::label(std::string_view name) {
    std::string out;
    for (char c : name)
        out += (c == '_' || c == '-') ? ' ' : c;
    if (out.size() <= kMaxLabelBytes) return out;
    // Leaves a byte for the dot: a 20-byte ASCII name becomes 17 bytes plus ".", 18 in all.
    size_t cut = kMaxLabelBytes - 1;
    // Never split a UTF-8 sequence (the names may hold letters like the dotless i).
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80)
        --cut;
    return out.substr(0, cut) + ".";
}

Color PlaceholderArt::labelColour(Color bg) {
    // Green weighs most: pure green gives 0.587 and dark text, pure red 0.299 and white text.
    // Alpha is ignored.
    const float luminance = 0.299f * bg.r + 0.587f * bg.g + 0.114f * bg.b;
    return luminance > 0.55f ? Color{0.08f, 0.08f, 0.1f, 1} : Color{1, 1, 1, 1};
}

} // namespace engine
