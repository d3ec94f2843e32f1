#include "engine/services/ShareSheet.h"

#include <SDL.h>

#include "engine/services/NoticeBoard.h"

namespace engine {

bool ShareSheet::systemClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

bool ShareSheet::share(std::string_view text, std::string_view subject) {
    if (text.empty()) return false;
    lastShared_ = std::string(text);
    // Saying "copied" when nothing was copied would be worse than saying nothing.
    if (!clipboard_ || !clipboard_(lastShared_)) return false;
    if (notices_) notices_->show(kCopiedNotice, "share");
    return true;
}

} // namespace engine
