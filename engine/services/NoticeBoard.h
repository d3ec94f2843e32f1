#pragma once
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

// Short notices over the game ("Copied to the clipboard", a reminder that came due), each shown for a
// few real seconds, newest at the bottom.
class NoticeBoard : public Overlay {
  public:
    static constexpr float kSeconds = 4;
    static constexpr size_t kMaxVisible = 4;

    // `source` groups notices so one kind can be taken down together (see dismiss).
    void show(std::string text, std::string source);
    void dismiss(std::string_view source);
    // Unscaled seconds, so notices also fade while the game is paused.
    void tick(float dt);
    std::vector<std::string> visible() const;

    int overlayOrder() const override { return 9000; }
    void drawOverlay(Painter& painter) override;

  private:
    struct Notice {
        std::string text, source;
        float left = kSeconds;
    };
    std::deque<Notice> notices_;
};

} // namespace engine
