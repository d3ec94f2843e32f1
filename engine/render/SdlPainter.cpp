#include "engine/render/SdlPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color toSdl(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

constexpr float kPi = 3.14159265358979323846f;
constexpr float kMinLabelHeight = 12, kMinLabelWidth = 24;

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string spritesDir)
    : renderer_(renderer), sprites_(renderer, std::move(spritesDir)), text_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

int SdlPainter::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlPainter::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlPainter::clear(Color c) {
    const SDL_Color s = toSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlPainter::fillRect(RectF r, Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a <= 0) return;
    const SDL_Color s = toSdl(c);
    if (s.a == 0) return; // blends to nothing
    // An opaque colour blends to itself: a plain fill gives the same pixels at a fraction of the cost.
    SDL_SetRenderDrawBlendMode(renderer_, s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    const SDL_FRect f{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &f);
}

void SdlPainter::outlineRect(RectF r, Color c, float t) {
    if (t <= 0) return;
    t = std::min({t, r.w / 2, r.h / 2});
    fillRect({r.x, r.y, r.w, t}, c);
    fillRect({r.x, r.y + r.h - t, r.w, t}, c);
    fillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
    fillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

void SdlPainter::fillCircle(Vec2 centre, float radius, Color c) {
    if (radius <= 0 || c.a <= 0) return;
    const int segments = std::clamp(static_cast<int>(radius * 0.8f), 8, 64);
    std::vector<Vec2> pts;
    pts.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        pts.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    fillPolygon(pts, c);
}

void SdlPainter::fillPolygon(const std::vector<Vec2>& points, Color c) {
    if (points.size() < 3 || c.a <= 0) return;
    const SDL_Color col = toSdl(c);
    std::vector<SDL_Vertex> v;
    v.reserve(points.size());
    for (const auto& p : points)
        v.push_back({{p.x, p.y}, col, {0, 0}});
    std::vector<int> idx;
    idx.reserve((points.size() - 2) * 3);
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(),
                       static_cast<int>(idx.size()));
}

void SdlPainter::drawText(std::string_view text, RectF box, float pixelSize, Color c, TextAlign align) {
    if (text.empty() || c.a <= 0 || pixelSize < 1) return;
    const auto* e =
        text_.text(text, static_cast<int>(std::lround(pixelSize)), false, static_cast<int>(box.w), align);
    if (!e) return;
    const float x = align == TextAlign::Left     ? box.x
                    : align == TextAlign::Center ? box.x + (box.w - static_cast<float>(e->w)) / 2
                                                 : box.x + box.w - static_cast<float>(e->w);
    const float y = box.y + (box.h - static_cast<float>(e->h)) / 2;
    drawTexture(e->texture, {x, y, static_cast<float>(e->w), static_cast<float>(e->h)}, c, false, false, 0);
}

void SdlPainter::drawSprite(const std::string& sprite, RectF r, Color tint, bool flipX, bool flipY,
                            float rotation) {
    if (sprite.empty() || r.w <= 0 || r.h <= 0 || tint.a <= 0) return;
    if (const auto* tile = sprites_.tiling().find(sprite); tile && ppu_ > 0 && rotation == 0)
        if (drawTiled(*tile, sprite, r, tint)) return;
    const int mirror = mirrorFor(flipX, flipY, rotation);
    if (SDL_Texture* tex = sprites_.art(sprite, r.w, r.h, mirror)) {
        drawTexture(drawnAt(tex, r, rotation), r, tint, flipX && !(mirror & SpriteTextures::kMirrorX),
                    flipY && !(mirror & SpriteTextures::kMirrorY), rotation, sprites_.opaque(tex));
        return;
    }
    drawPlaceholder(sprite, r, tint, flipX, flipY, rotation);
}

// Rows of tiles from the top-left corner, the last column and row cut to the rectangle; rows below the
// first use the fill sprite. Whole pixels, so neighbouring tiles leave no seam.
bool SdlPainter::drawTiled(const SpriteTiling::Tile& tile, const std::string& sprite, RectF r, Color tint) {
    const float tw = std::round(tile.width * ppu_), th = std::round(tile.height * ppu_);
    if (tw < 1 || th < 1) return false;
    SDL_Texture* top = sprites_.art(sprite, tw, th);
    if (!top) return false;
    SDL_Texture* fill = tile.fill.empty() ? top : sprites_.art(tile.fill, tw, th);
    if (!fill) fill = top;
    const SDL_Color t = toSdl(tint);
    if (t.a == 0) return true;
    const bool solidTop = sprites_.opaque(top), solidFill = sprites_.opaque(fill);
    top = drawnAt(top, {0, 0, tw, th}, 0);
    fill = drawnAt(fill, {0, 0, tw, th}, 0);
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    const float x1 = std::round(r.x + r.w), y1 = std::round(r.y + r.h);
    setTint(fill, t, solidFill);
    setTint(top, t, solidTop);
    const int vw = std::max(1, width()), vh = std::max(1, height());
    for (float y = y0; y < y1; y += th) {
        if (y + th < 0 || y > static_cast<float>(vh)) continue;
        SDL_Texture* tex = y == y0 ? top : fill;
        int texW = 0, texH = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &texW, &texH);
        const float h = std::min(th, y1 - y);
        for (float x = x0; x < x1; x += tw) {
            if (x + tw < 0 || x > static_cast<float>(vw)) continue;
            const float w = std::min(tw, x1 - x);
            const SDL_Rect src{0, 0,
                               std::max(1, static_cast<int>(std::lround(w / tw * static_cast<float>(texW)))),
                               std::max(1, static_cast<int>(std::lround(h / th * static_cast<float>(texH))))};
            const SDL_FRect dst{x, y, w, h};
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
        }
    }
    return true;
}

void SdlPainter::drawPlaceholder(const std::string& sprite, RectF r, Color tint, bool flipX, bool flipY,
                                 float rotation) {
    const Color base = PlaceholderArt::colour(sprite);
    const Color c{base.r * tint.r, base.g * tint.g, base.b * tint.b, tint.a};
    const PlaceholderShape shape = PlaceholderArt::shape(sprite);
    // Blocks are symmetric, so flipping changes nothing; they keep their corners when stretched into ground.
    if (shape == PlaceholderShape::Rect || shape == PlaceholderShape::RoundedRect) {
        drawBlock(sprites_.shape(shape), r, c, rotation);
    } else {
        const int mirror = mirrorFor(flipX, flipY, rotation);
        drawTexture(drawnAt(sprites_.shape(shape, mirror), r, rotation), r, c,
                    flipX && !(mirror & SpriteTextures::kMirrorX),
                    flipY && !(mirror & SpriteTextures::kMirrorY), rotation);
    }
    Color lc = PlaceholderArt::labelColour(c);
    lc.a = tint.a;
    drawLabel(PlaceholderArt::label(sprite), r, lc);
}

void SdlPainter::drawLabel(const std::string& label, RectF r, Color c) {
    if (r.h < kMinLabelHeight || r.w < kMinLabelWidth) return;
    // Sized to the shape but capped, so a screen-wide backdrop does not shout its name.
    const float byWidth = r.w / (0.62f * static_cast<float>(std::max<size_t>(label.size(), 4)));
    const float size = std::clamp(std::min(r.h * 0.3f, byWidth), 9.0f, 22.0f);
    const float inset = std::min(r.w * 0.08f, 6.0f);
    drawText(label, {r.x + inset, r.y, r.w - 2 * inset, r.h}, size, c, TextAlign::Center);
}

// Nine pieces: the corners keep one size on screen (a quarter of the shorter side, at most their texture
// size), the edges and the middle stretch. Drawn as triangles so the block can turn with its object.
void SdlPainter::drawBlock(SDL_Texture* tex, RectF r, Color tint, float rotation) {
    if (!tex) return;
    const float d = std::min(std::min(r.w, r.h) * 0.25f, SpriteTextures::kShapeBorder);
    if (rotation == 0) return drawUprightBlock(tex, r, tint, d);
    constexpr float texBorder = SpriteTextures::kShapeBorder / SpriteTextures::kShapeSize;
    const float xs[4] = {0, d, r.w - d, r.w}, ys[4] = {0, d, r.h - d, r.h};
    const float uv[4] = {0, texBorder, 1 - texBorder, 1};
    const float a = rotation * kPi / 180.0f, cs = std::cos(a), sn = std::sin(a);
    const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    const SDL_Color col = toSdl(tint);
    SDL_Vertex v[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            // Counter-clockwise as seen on the y-down screen.
            const float dx = r.x + xs[i] - cx, dy = r.y + ys[j] - cy;
            // Whole pixels, so the software renderer leaves no hairline between the pieces.
            v[j * 4 + i] = {{std::round(cx + dx * cs + dy * sn), std::round(cy - dx * sn + dy * cs)},
                            col,
                            {uv[i], uv[j]}};
        }
    int idx[54], n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const int k = j * 4 + i;
            for (int q : {k, k + 1, k + 5, k, k + 5, k + 4})
                idx[n++] = q;
        }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_RenderGeometry(renderer_, tex, v, 16, idx, n);
}

// An upright block as rectangles, on the same whole-pixel edges as the triangles: the corners and edges
// from the texture, the middle, plain white in the texture, as a fill of the tint.
void SdlPainter::drawUprightBlock(SDL_Texture* tex, RectF r, Color tint, float d) {
    constexpr int n = SpriteTextures::kShapeSize, b = static_cast<int>(SpriteTextures::kShapeBorder);
    const int us[4] = {0, b, n - b, n};
    const float xs[4] = {std::round(r.x), std::round(r.x + d), std::round(r.x + r.w - d),
                         std::round(r.x + r.w)};
    const float ys[4] = {std::round(r.y), std::round(r.y + d), std::round(r.y + r.h - d),
                         std::round(r.y + r.h)};
    const float vw = static_cast<float>(width()), vh = static_cast<float>(height());
    const SDL_Color t = toSdl(tint);
    SDL_SetTextureColorMod(tex, t.r, t.g, t.b);
    SDL_SetTextureAlphaMod(tex, t.a);
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            const SDL_FRect dst{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            if (dst.w <= 0 || dst.h <= 0 || dst.x >= vw || dst.y >= vh || dst.x + dst.w <= 0 ||
                dst.y + dst.h <= 0)
                continue;
            if (i == 1 && j == 1) {
                fillRect({dst.x, dst.y, dst.w, dst.h}, tint);
                continue;
            }
            const SDL_Rect src{us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]};
            SDL_RenderCopyF(renderer_, tex, &src, &dst);
        }
}

bool SdlPainter::hides(const std::string& sprite, RectF r, Color tint, bool flipX, bool flipY,
                       float rotation) {
    if (rotation != 0 || toSdl(tint).a != 255 || r.w < 1 || r.h < 1) return false;
    if (ppu_ > 0 && sprites_.tiling().find(sprite)) return false;
    SDL_Texture* tex = sprites_.art(sprite, r.w, r.h, mirrorFor(flipX, flipY, rotation));
    return tex && sprites_.opaque(tex);
}

// An upright texture on a software renderer is drawn from a copy of the size it covers, as that renderer
// places it: whole pixels, cut towards zero.
SDL_Texture* SdlPainter::drawnAt(SDL_Texture* tex, RectF r, float rotation) {
    if (!software_ || rotation != 0) return tex;
    return scaled_.at(tex, static_cast<int>(r.w), static_cast<int>(r.h));
}

// A software renderer mirrors cached textures; any other flips as it draws.
int SdlPainter::mirrorFor(bool flipX, bool flipY, float rotation) const {
    if (!software_ || rotation != 0) return SpriteTextures::kNoMirror;
    return (flipX ? SpriteTextures::kMirrorX : 0) | (flipY ? SpriteTextures::kMirrorY : 0);
}

// An opaque texture at full alpha is copied, not blended: the same pixels, at a fraction of the cost.
void SdlPainter::setTint(SDL_Texture* tex, SDL_Color t, bool solid) {
    SDL_SetTextureColorMod(tex, t.r, t.g, t.b);
    SDL_SetTextureAlphaMod(tex, t.a);
    SDL_SetTextureBlendMode(tex, solid && t.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void SdlPainter::drawTexture(SDL_Texture* tex, RectF r, Color tint, bool flipX, bool flipY, float rotation,
                             bool solid) {
    if (!tex) return;
    const SDL_Color t = toSdl(tint);
    if (t.a == 0) return;
    setTint(tex, t, solid);
    const SDL_FRect dst{r.x, r.y, r.w, r.h};
    if (rotation == 0 && !flipX && !flipY) {
        SDL_RenderCopyF(renderer_, tex, nullptr, &dst);
        return;
    }
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // Our angles turn counter-clockwise with y up; SDL's turn clockwise on a y-down screen.
    SDL_RenderCopyExF(renderer_, tex, nullptr, &dst, -rotation, nullptr, static_cast<SDL_RendererFlip>(flip));
}

} // namespace engine
