#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class NoticeBoard;

// The share sheet on a desktop: the text goes to the clipboard and a notice says so. The subject has no
// place on a desktop clipboard and is ignored.
class ShareSheet {
  public:
    static constexpr const char* kCopiedNotice = "Copied to the clipboard";

    // Puts text on the clipboard; false when there is none to use.
    using Clipboard = std::function<bool(const std::string& text)>;
    // SDL's clipboard, when SDL video is running (the window); false otherwise.
    static bool systemClipboard(const std::string& text);

    ShareSheet(std::shared_ptr<NoticeBoard> notices, Clipboard clipboard)
        : notices_(std::move(notices)), clipboard_(std::move(clipboard)) {}

    // True when the text reached the clipboard. Empty text is not shared.
    bool share(std::string_view text, std::string_view subject = {});
    // The last text asked to be shared, copied or not.
    const std::string& lastShared() const { return lastShared_; }

  private:
    std::shared_ptr<NoticeBoard> notices_;
    Clipboard clipboard_;
    std::string lastShared_;
};

} // namespace engine
