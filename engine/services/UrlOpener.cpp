/*
 * Checks a link and passes it to the desktop. open() turns away whatever isWebAddress() rejects
 * before the launcher is involved, and records the address once the launch has started or when
 * there is no launcher. A failure can show at once in the launcher's result or later through its
 * callback, and both lead to the same warning and notice.
 */
#include "engine/services/UrlOpener.h"

#include "engine/core/Log.h"
#include "engine/services/NoticeBoard.h"

namespace engine {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// For the log: a refused address may hold anything, so show only its printable characters.
std::string printable(std::string_view s) {
    // Spaces and line breaks become '?' too, so an address stays on one log line, cut to 200
    // bytes.
    std::string out;
    for (unsigned char c : s.substr(0, 200))
        out += (c > 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    return out;
}

} // namespace

bool UrlOpener::isWebAddress(std::string_view url) {
    size_t rest = 0;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c >= 0x7f) return false; // spaces, control characters, anything not ASCII
    const size_t hostEnd = url.find_first_of("/?#", rest);
    const std::string_view authority =
        url.substr(rest, hostEnd == std::string_view::npos ? url.npos : hostEnd - rest);
    const size_t at = authority.rfind('@');
    const std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

bool UrlOpener::open(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::warn("refused to open \"" + printable(url) + "\": only http and https addresses are opened");
        return false;
    }
    if (launcher_) {
        // The callback may be kept until the program ends, so it holds the board weakly and skips
        // the notice if the board is gone.
        auto cannotOpen = [notices = std::weak_ptr<NoticeBoard>(notices_)](const char* what) {
            Log::warn(std::string(what) + " to open a web address");
            if (auto board = notices.lock()) board->show(kCannotOpenNotice, "link");
        };
        // xdg-open that finds no browser only says so by its exit status, frames later.
        if (!launcher_({"xdg-open", std::string(url)},
                       [cannotOpen] { cannotOpen("xdg-open found no program"); })) {
            cannotOpen("could not start xdg-open");
            return false;
        }
    }
    // A failure reported later leaves this address recorded, since open() has already returned
    // true.
    lastOpened_ = std::string(url);
    return true;
}

} // namespace engine
