/*
 * Holds a short queue of notices, oldest first, and draws them as a stack of boxes from the top of
 * the screen down. show() gives each a full lifetime, tick() runs it down and removes the expired,
 * and drawOverlay() takes its fading from the time left.
 */
#include "engine/services/NoticeBoard.h"

#include <algorithm>

namespace engine {

void NoticeBoard::show(std::string text, std::string source) {
    notices_.push_back({std::move(text), std::move(source)});
    // A fifth notice pushes out the oldest even if its time is not up.
    while (notices_.size() > kMaxVisible)
        notices_.pop_front();
}

void NoticeBoard::dismiss(std::string_view source) {
    std::erase_if(notices_, [source](const Notice& n) { return n.source == source; });
}

void NoticeBoard::tick(float dt) {
    for (auto& n : notices_)
        n.left -= dt;
    std::erase_if(notices_, [](const Notice& n) { return n.left <= 0; });
}

std::vector<std::string> NoticeBoard::visible() const {
    std::vector<std::string> out;
    for (const auto& n : notices_)
        out.push_back(n.text);
    return out;
}

void NoticeBoard::drawOverlay(Painter& painter) {
    if (notices_.empty()) return;
    // Laid out on the 1080-line reference like the UI, then scaled.
    const float s = static_cast<float>(painter.height()) / 1080.0f;
    // At 1920 x 1080 this is 900; in a portrait 1080 x 1920 window 900 * s would be 1600, so the
    // share of the width wins with 972.
    const float w = std::min(900.0f * s, static_cast<float>(painter.width()) * 0.9f);
    const float h = 110 * s;
    float y = 40 * s;
    for (const auto& n : notices_) {
        const float fade = std::clamp(n.left / 0.5f, 0.0f, 1.0f); // fade out over the last half second
        const RectF box{(static_cast<float>(painter.width()) - w) / 2, y, w, h};
        painter.fillRect(box, {0.08f, 0.08f, 0.1f, 0.85f * fade});
        painter.outlineRect(box, {1, 0.85f, 0.4f, fade}, 2 * s);
        painter.drawText(n.text, {box.x + 20 * s, box.y, box.w - 40 * s, box.h}, 30 * s, {1, 1, 1, fade},
                         TextAlign::Center);
        y += h + 12 * s;
    }
}

} // namespace engine
