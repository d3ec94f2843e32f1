#pragma once
#include <vector>

#include "engine/render/Painter.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class Image;
class Text;

// Draws laid-out UI elements with a painter: each object's images, then its texts.
class UiDrawer {
  public:
    static void draw(const std::vector<UiLayout::Element>& elements, Painter& painter);
    static void drawImage(const Image& image, const RectF& screenRect, Color tint, Painter& painter);
    static void drawText(const Text& text, const RectF& screenRect, float scale, Painter& painter);
};

} // namespace engine
