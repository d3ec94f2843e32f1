/*
 * Turns shapes, text and named sprites into SDL_Renderer calls. A sprite's texture comes from
 * sprites_, goes through scaled_ for a copy at the drawn size when it is upright on a software
 * renderer, and is then tinted and copied to the target; a name without art becomes a labelled
 * placeholder. Call endFrame() after drawing a frame, because that is where text_ and scaled_
 * learn that it is over.
 */
#pragma once
#include <string>

#include "engine/render/Painter.h"
#include "engine/render/ScaledTextures.h"
#include "engine/render/SpriteTextures.h"
#include "engine/render/TextCache.h"
#include "engine/render/TextFit.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Color;

namespace engine {

// The one Painter: draws through an SDL_Renderer, whether a window's or a software renderer on a surface.
class SdlPainter : public Painter {
  public:
    SdlPainter(SDL_Renderer* renderer, std::string spritesDir);

    int width() const override;
    int height() const override;
    void fillRect(RectF r, Color c) override;
    void outlineRect(RectF r, Color c, float thickness = 1) override;
    void fillCircle(Vec2 centre, float radius, Color c) override;
    void fillPolygon(const std::vector<Vec2>& points, Color c) override;
    void drawText(std::string_view text, RectF box, float pixelSize, Color c, TextAlign align) override;
    float fitTextSize(std::string_view text, RectF box, float pixelSize, bool bold) override {
        return fit_.size(text, box.w, box.h, pixelSize, bold);
    }
    void drawSprite(const std::string& sprite, RectF r, Color tint, bool flipX, bool flipY,
                    float rotation) override;

    // True needs an upright, untiled sprite with opaque art and full tint alpha; otherwise the
    // answer is false and whatever lies behind is still drawn.
    bool hides(const std::string& sprite, RectF r, Color tint, bool flipX, bool flipY,
               float rotation) override;
    // Zero, the starting value, switches tiling off, so drawSprite() stretches a tile sprite over
    // its rectangle.
    void setPixelsPerUnit(float ppu) override { ppu_ = ppu; }

    void clear(Color c);
    // Ends a frame: drops cached texts and scaled copies that are no longer drawn.
    void endFrame() {
        text_.endFrame();
        scaled_.endFrame();
    }
    SDL_Renderer* renderer() const { return renderer_; }

  private:
    // `solid`: the texture is opaque.
    void drawTexture(SDL_Texture* tex, RectF r, Color tint, bool flipX, bool flipY, float rotation,
                     bool solid = false);
    static void setTint(SDL_Texture* tex, SDL_Color t, bool solid);
    void drawBlock(SDL_Texture* tex, RectF r, Color tint, float rotation);
    void drawUprightBlock(SDL_Texture* tex, RectF r, Color tint, float corner);
    // Flips covered by the returned bits are already in the texture, so callers hand drawTexture()
    // just the remaining ones; passing both would turn the sprite back.
    int mirrorFor(bool flipX, bool flipY, float rotation) const;
    SDL_Texture* drawnAt(SDL_Texture* tex, RectF r, float rotation);
    void drawLabel(const std::string& label, RectF r, Color c);
    void drawPlaceholder(const std::string& sprite, RectF r, Color tint, bool flipX, bool flipY,
                         float rotation);
    bool drawTiled(const SpriteTiling::Tile& tile, const std::string& sprite, RectF r, Color tint);

    // Must stay above scaled_, whose initialiser reads it: members are set up in declaration
    // order.
    SDL_Renderer* renderer_;
    SpriteTextures sprites_;
    ScaledTextures scaled_{renderer_}; // after sprites_: its copies are of their textures
    TextCache text_;
    TextFit fit_{text_.fonts()};
    float ppu_ = 0;
    bool software_ = false;
};

} // namespace engine
