/*
 * Paints laid-out elements in the order given. For each object it picks the button tint, draws the
 * enabled images with it, then the enabled texts in their own colour on top. Fills are worked out
 * in the layout's y-up screen space, and shapes are converted with toPainter just before painting.
 */
#include "engine/ui/UiDrawer.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Multiplies channel by channel, so the white default tint leaves an image's colour unchanged.
Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

TextAlign painterAlign(TextAlignment a) {
    switch (a) {
    case TextAlignment::Left:
        return TextAlign::Left;
    case TextAlignment::Center:
        return TextAlign::Center;
    case TextAlignment::Right:
        return TextAlign::Right;
    }
    // Reached only by a value outside the enum, since the named cases return above.
    return TextAlign::Left;
}

} // namespace

void UiDrawer::draw(const std::vector<UiLayout::Element>& elements, Painter& painter) {
    for (const auto& el : elements) {
        const Object& o = *el.object;
        Color tint{1, 1, 1, 1};
        // A disabled Button component leaves the tint white; an enabled one that is not
        // interactable gives its disabledColor.
        if (auto b = o.getComponent<Button>(); !b.empty() && b->enabled()) tint = b->tint();
        for (const auto& img : o.getComponents<Image>())
            if (img->enabled()) drawImage(*img, el.screenRect, tint, painter);
        for (const auto& t : o.getComponents<Text>())
            if (t->enabled()) drawText(*t, el.screenRect, el.scale, painter);
    }
}

void UiDrawer::drawImage(const Image& image, const RectF& screenRect, Color tint, Painter& painter) {
    const Color c = times(image.color, tint);
    // Only the drawing is skipped: a clear image can still take presses.
    if (c.a <= 0 || screenRect.w <= 0 || screenRect.h <= 0) return;
    const float height = static_cast<float>(painter.height());
    auto plain = [&](const RectF& r) {
        // A linear fill with amount 0 has no width or no height and ends here.
        if (r.w <= 0 || r.h <= 0) return;
        const RectF p = UiLayout::toPainter(r, height);
        if (image.sprite.empty())
            painter.fillRect(p, c);
        else
            painter.drawSprite(image.sprite, p, c, false, false, 0);
    };
    switch (image.fillMethod) {
    case FillMethod::Simple:
        plain(screenRect);
        break;
    case FillMethod::Horizontal:
    case FillMethod::Vertical:
        // For a rectangle 200 wide at x = 100, a Horizontal fill of 0.25 with origin 1 is 50 wide
        // at x = 250.
        plain(ImageFill::linear(screenRect, image.fillMethod == FillMethod::Horizontal, image.fillAmount,
                                image.fillOrigin));
        break;
    case FillMethod::Radial360:
        // A sprite cannot be cut along the sweep, so the dial is drawn in the image's colour; a dial with a
        // sprite sits on a round button, so its sweep keeps to the circle instead of showing the corners.
        for (auto& piece :
             ImageFill::radial(screenRect, image.fillAmount, image.fillOrigin, image.fillClockwise,
                               image.sprite.empty() ? RadialShape::Rectangle : RadialShape::Ellipse)) {
            // The pieces belong to this loop's temporary list, so their points can be converted in
            // place.
            for (auto& p : piece)
                p = UiLayout::toPainter(p, height);
            painter.fillPolygon(piece, c);
        }
        break;
    }
}

void UiDrawer::drawText(const Text& text, const RectF& screenRect, float scale, Painter& painter) {
    if (text.text.empty() || text.color.a <= 0) return;
    const RectF box = UiLayout::toPainter(screenRect, static_cast<float>(painter.height()));
    // The requested size is in screen pixels and at least 1: fontSize 14 at scale 0.05 would be
    // 0.7 and is raised to 1. The size returned is used for both passes.
    const float size = painter.fitTextSize(
        text.text, box, std::max(1.0f, static_cast<float>(text.fontSize) * scale), text.bold);
    const TextAlign align = painterAlign(text.alignment);
    painter.drawText(text.text, box, size, text.color, align);
    if (text.bold) {
        // The painter has one weight: a second pass one stroke to the right thickens it.
        RectF shifted = box;
        // A stroke is taken as 1/24 of the size: text of size 48 shifts by 2, and text below 24 by
        // the minimum of 1.
        shifted.x += std::max(1.0f, size / 24);
        painter.drawText(text.text, shifted, size, text.color, align);
    }
}

} // namespace engine
