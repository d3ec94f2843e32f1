/*
 * Checks which addresses an opener hands to its launcher, and what it records or shows when a
 * launch fails. A fake launcher captures the argument list or the failure callback, and its return
 * value says whether the start worked. Failure has two paths, a false return at once and a
 * callback that comes later, and both end in the same notice on the board.
 */
#include <gtest/gtest.h>

#include "engine/services/NoticeBoard.h"
#include "engine/services/UrlOpener.h"

using namespace engine;

namespace {
struct Case {
    const char* url;
    bool opens;
};
} // namespace

class UrlOpenerTest : public ::testing::TestWithParam<Case> {};

TEST_P(UrlOpenerTest, OpensOnlyWebAddressesAsOneArgument) {
    std::vector<std::vector<std::string>> launched;
    // The address must arrive as one element of the list, so characters such as & and # in it are
    // never split off or read as shell syntax.
    UrlOpener opener([&](const std::vector<std::string>& argv, std::function<void()>) {
        launched.push_back(argv);
        return true;
    });
    const Case c = GetParam();
    EXPECT_EQ(opener.open(c.url), c.opens);
    if (c.opens) {
        ASSERT_EQ(launched.size(), 1u);
        EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", c.url}));
        EXPECT_EQ(opener.lastOpened(), c.url);
    } else {
        EXPECT_TRUE(launched.empty());
        EXPECT_EQ(opener.lastOpened(), "");
    }
}

// The scheme is matched without regard to case, but the address is passed on unchanged. Refused
// are other schemes, an empty host, a leading dash that could be read as an option, and spaces,
// control bytes or non-ASCII bytes.
INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlOpenerTest,
    ::testing::Values(Case{"https://x.y/z", true}, Case{"http://a", true},
                      Case{"HTTPS://x.y/a?b=c&d=e#f", true}, Case{"file:///etc/passwd", false},
                      Case{"javascript:alert(1)", false}, Case{"https://a b", false},
                      Case{"-n https://x", false}, Case{"", false}, Case{"https://", false},
                      Case{"http:///etc/passwd", false}, Case{"https://x.y/\n--help", false},
                      Case{"https://x.y/\x7f", false}, Case{"https://ex\xc3\xa4mple.org", false},
                      Case{"ftp://x.y", false}, Case{" https://x.y", false}));

TEST(UrlOpener, ALauncherThatCannotStartReportsFailureWithANotice) {
    auto notices = std::make_shared<NoticeBoard>();
    UrlOpener opener([](const std::vector<std::string>&, std::function<void()>) { return false; }, notices);
    EXPECT_FALSE(opener.open("https://x.y/z"));
    // A failed launch is not recorded as opened, even though the address itself was acceptable.
    EXPECT_EQ(opener.lastOpened(), "");
    EXPECT_EQ(notices->visible(), (std::vector<std::string>{UrlOpener::kCannotOpenNotice}));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    EXPECT_EQ(notices->visible().size(), 1u) << "a refused address is the content's fault, not the player's";
}

TEST(UrlOpener, XdgOpenThatLaterFindsNoBrowserShowsTheNotice) {
    auto notices = std::make_shared<NoticeBoard>();
    std::function<void()> gaveUp;
    UrlOpener opener(
        [&](const std::vector<std::string>&, std::function<void()> onFailed) {
            gaveUp = std::move(onFailed);
            return true;
        },
        notices);
    // The launcher did start, so open succeeds; the notice can appear only once the kept callback
    // runs.
    EXPECT_TRUE(opener.open("https://x.y/z"));
    EXPECT_TRUE(notices->visible().empty());
    ASSERT_TRUE(gaveUp);
    gaveUp();
    EXPECT_EQ(notices->visible(), (std::vector<std::string>{UrlOpener::kCannotOpenNotice}));
}

TEST(UrlOpener, WithoutALauncherAcceptedAddressesAreOnlyRecorded) {
    UrlOpener opener;
    EXPECT_TRUE(opener.open("https://x.y/z"));
    EXPECT_FALSE(opener.open("file:///etc/passwd"));
    // The refused second address leaves the record of the first in place.
    EXPECT_EQ(opener.lastOpened(), "https://x.y/z");
}
