#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NoticeBoard;

// Opens web addresses in the desktop's browser through `xdg-open URL`, the address one argument of its own.
// Only http:// and https:// addresses of printable ASCII with a host are accepted (international addresses
// must be percent-encoded), so a link from content can never name a local file, a script or an option.
class UrlOpener {
  public:
    // Runs a program from an argument vector; false when it could not be started. It calls `onFailed`
    // later if the program ends in failure.
    using Launcher =
        std::function<bool(const std::vector<std::string>& argv, std::function<void()> onFailed)>;

    static constexpr const char* kCannotOpenNotice = "The link could not be opened: no web browser was found";

    // Without a launcher (the runner, tests) accepted addresses are only recorded. A launcher that fails,
    // at once or when xdg-open gives up, puts kCannotOpenNotice on the notice board, as share says what it
    // did.
    explicit UrlOpener(Launcher launcher = {}, std::shared_ptr<NoticeBoard> notices = {})
        : launcher_(std::move(launcher)), notices_(std::move(notices)) {}

    static bool isWebAddress(std::string_view url);
    // False, opening nothing, for an address that is refused or a launcher that fails.
    bool open(std::string_view url);
    // The last address accepted.
    const std::string& lastOpened() const { return lastOpened_; }

  private:
    Launcher launcher_;
    std::shared_ptr<NoticeBoard> notices_;
    std::string lastOpened_;
};

} // namespace engine
