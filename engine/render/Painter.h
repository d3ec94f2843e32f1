#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RectF {
    float x = 0, y = 0, w = 0, h = 0; // screen pixels, origin top-left
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

enum class TextAlign { Left, Center, Right };

// Drawing in screen pixels, the same for the window and the offscreen surface of screenshots.
class Painter {
  public:
    virtual ~Painter() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual void fillRect(RectF r, Color c) = 0;
    virtual void outlineRect(RectF r, Color c, float thickness = 1) = 0;
    virtual void fillCircle(Vec2 centre, float radius, Color c) = 0;
    // A convex polygon.
    virtual void fillPolygon(const std::vector<Vec2>& points, Color c) = 0;
    // Text in `box`, aligned horizontally and centred vertically; wraps at the box width.
    virtual void drawText(std::string_view text, RectF box, float pixelSize, Color c, TextAlign align) = 0;
    // The size at which the text fits `box` (see TextFit); a painter that cannot measure keeps the size.
    virtual float fitTextSize(std::string_view, RectF, float pixelSize, bool) { return pixelSize; }
    // A sprite by name: its art from content/sprites/ when there is some, else its placeholder shape.
    // `rotation` in degrees, counter-clockwise, about the rectangle's centre.
    virtual void drawSprite(const std::string& sprite, RectF r, Color tint, bool flipX, bool flipY,
                            float rotation) = 0;
    // The world's scale for the sprites drawn next; tiled sprites repeat at their size in world units.
    // 0 (the UI) stretches every sprite.
    virtual void setPixelsPerUnit(float) {}
    // True when the sprite, drawn so, leaves nothing beneath it visible anywhere in the whole pixels of `r`.
    // A painter that cannot tell says false.
    virtual bool hides(const std::string&, RectF, Color, bool, bool, float) { return false; }
};

// Something drawn over the world in screen space, such as the UI canvases, in ascending order.
class Overlay {
  public:
    virtual ~Overlay() = default;
    virtual int overlayOrder() const { return 0; }
    virtual void drawOverlay(Painter& painter) = 0;
};

} // namespace engine
