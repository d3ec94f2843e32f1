/*
 * Runs notifications, links and sharing inside a headless engine and checks both what the player
 * sees and what is recorded. Each frame polls the notifications; one that is due becomes a notice
 * on the board, and the render system draws it with the frame. Links and shared texts are only
 * remembered when there is no window, and dump() writes them out as JSON. The last test builds a
 * share sheet without an engine and gives it a clipboard function of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/ManualClock.h"
#include "engine/services/NoticeBoard.h"
#include "engine/services/ServicesInstall.h"
#include "engine/services/ServicesSystem.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/UrlOpener.h"
#include "engine/store/Store.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace std::chrono_literals;
using Texts = std::vector<std::string>;

namespace {
// Keeps the texts drawn, in order.
class TextRecorder : public Painter {
  public:
    Texts texts;
    int width() const override { return 1920; }
    int height() const override { return 1080; }
    void fillRect(RectF, Color) override {}
    void outlineRect(RectF, Color, float) override {}
    void fillCircle(Vec2, float, Color) override {}
    void fillPolygon(const std::vector<Vec2>&, Color) override {}
    void drawText(std::string_view text, RectF, float, Color, TextAlign) override {
        // Copied into a string, because the characters behind the view need not outlive the call.
        texts.emplace_back(text);
    }
    void drawSprite(const std::string&, RectF, Color, bool, bool, float) override {}
};
} // namespace

class ServicesSystemTest : public EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine_->provide(store_);
        // In place before the services are installed, so they meet an engine that can already
        // draw.
        render_ = engine_->addSystem(std::make_unique<RenderSystem>(RenderSettings{}, ""));
        installServices(*engine_, {});
        services_ = engine_->system<ServicesSystem>();
        ASSERT_NE(services_, nullptr);
    }
    std::shared_ptr<Store> store_ = Store::openInMemory();
    ServicesSystem* services_ = nullptr;
    RenderSystem* render_ = nullptr;
};

TEST_F(ServicesSystemTest, ADueNotificationIsDeliveredByTheFrameAndShownAsANotice) {
    auto* n = engine_->service<LocalNotifications>();
    ASSERT_NE(n, nullptr);
    n->registerChannel("channel_id", "Notifications Channel", "Reminder notifications", 3);
    const int id = n->send("Daily Reward Ready!", "Come back and claim your reward!",
                           services_->clock().now() + 24h, "channel_id");
    // This frame polls too, but the notification is still a day away and must stay off the board.
    frames(1);
    EXPECT_EQ(n->status(id), LocalNotifications::kScheduled);
    EXPECT_TRUE(services_->notices().visible().empty());

    services_->manualClock()->advance(24 * 3600);
    // Moving the clock delivers nothing by itself. The test never calls poll(), so delivery has to
    // come from this frame.
    frames(1);
    EXPECT_EQ(n->status(id), LocalNotifications::kDelivered);
    // Title and text are joined by a space into one notice.
    EXPECT_EQ(services_->notices().visible(),
              (Texts{"Daily Reward Ready! Come back and claim your reward!"}));
    TextRecorder drawn;
    render_->drawFrame(drawn);
    EXPECT_EQ(drawn.texts, (Texts{"Daily Reward Ready! Come back and claim your reward!"}))
        << "over the game";

    // Clearing reaches the board as well: the notice goes at once, without waiting for its time to
    // run out or for another frame.
    n->clearDisplayed();
    EXPECT_EQ(n->status(id), LocalNotifications::kNone);
    EXPECT_TRUE(services_->notices().visible().empty());
}

TEST_F(ServicesSystemTest, HeadlessLinksAndSharesAreRecordedNotLaunched) {
    auto* urls = engine_->service<UrlOpener>();
    auto* share = engine_->service<ShareSheet>();
    ASSERT_TRUE(urls && share);
    // Counts as opened although no browser starts; the address is kept for the dump.
    EXPECT_TRUE(urls->open("https://x.y/z"));
    EXPECT_FALSE(share->share("https://x.y/store")) << "no clipboard without a window";
    EXPECT_TRUE(services_->notices().visible().empty()) << "nothing claims a copy that did not happen";
    Json dump = Json::object();
    services_->dump(dump);
    EXPECT_EQ(dump["services"]["lastOpenedUrl"], "https://x.y/z");
    // The share returned false, yet its text is still recorded.
    EXPECT_EQ(dump["services"]["lastShared"], "https://x.y/store");
}

TEST(ShareSheet, CopiesToTheClipboardAndSaysSoForAWhile) {
    auto notices = std::make_shared<NoticeBoard>();
    std::string clipboard;
    // The function's true result stands for a successful copy, and the notice is posted on the
    // strength of it.
    ShareSheet share(notices, [&](const std::string& t) {
        clipboard = t;
        return true;
    });
    EXPECT_TRUE(share.share("https://x.y/store", ""));
    EXPECT_EQ(clipboard, "https://x.y/store");
    EXPECT_EQ(notices->visible(), (Texts{"Copied to the clipboard"}));
    // An empty text is refused and posts no notice, so one entry is still expected below.
    EXPECT_FALSE(share.share(""));
    // Stops 0.1 s before the notice expires, and the next tick ends 0.1 s after. Keeping clear of
    // the exact limit means float rounding cannot decide the result.
    notices->tick(NoticeBoard::kSeconds - 0.1f);
    EXPECT_EQ(notices->visible().size(), 1u);
    notices->tick(0.2f);
    EXPECT_TRUE(notices->visible().empty());
}
