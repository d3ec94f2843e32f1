#include "engine/services/ServicesSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/ManualClock.h"
#include "engine/services/NoticeBoard.h"
#include "engine/services/ProcessLauncher.h"
#include "engine/services/RewardedVideo.h"
#include "engine/services/ShareSheet.h"
#include "engine/services/TimerButtonService.h"
#include "engine/services/UrlOpener.h"
#include "engine/services/WallClock.h"

namespace engine {

ServicesSystem::ServicesSystem(bool window, Store* store) {
    if (window) {
        clock_ = std::make_shared<WallClock>();
    } else {
        manual_ = std::make_shared<ManualClock>();
        clock_ = manual_;
    }
    launcher_ = std::make_shared<ProcessLauncher>();
    notices_ = std::make_shared<NoticeBoard>();
    video_ = std::make_shared<RewardedVideo>(window ? RewardedVideo::Presentation::Countdown
                                                    : RewardedVideo::Presentation::Immediate);
    notifications_ = std::make_shared<LocalNotifications>(store, clock_);
    timerButtons_ = std::make_shared<TimerButtonService>();

    UrlOpener::Launcher open;
    ShareSheet::Clipboard clipboard;
    if (window) {
        std::weak_ptr<ProcessLauncher> weak = launcher_;
        open = [weak](const std::vector<std::string>& argv) {
            auto l = weak.lock();
            return l && l->spawn(argv);
        };
        clipboard = &ShareSheet::systemClipboard;
    }
    urls_ = std::make_shared<UrlOpener>(std::move(open));
    share_ = std::make_shared<ShareSheet>(notices_, std::move(clipboard));

    std::weak_ptr<NoticeBoard> notices = notices_;
    std::weak_ptr<ProcessLauncher> launcher = window ? launcher_ : nullptr;
    notifications_->setPresenter([notices, launcher](const Notification& n) {
        if (auto board = notices.lock())
            board->show(n.text.empty() ? n.title : n.title + " " + n.text, "notification");
        // The desktop's own notice where a notification daemon answers; without notify-send, nothing.
        if (auto l = launcher.lock()) l->spawn({"notify-send", "--app-name=Brannok", "--", n.title, n.text});
    });
    notifications_->setOnCleared([notices] {
        if (auto board = notices.lock()) board->dismiss("notification");
    });
}

ServicesSystem::~ServicesSystem() = default;

void ServicesSystem::provideTo(Engine& engine) const {
    engine.provide<Clock>(clock_);
    engine.provide(video_);
    engine.provide(notifications_);
    engine.provide(notices_);
    engine.provide(urls_);
    engine.provide(share_);
    engine.provide(timerButtons_);
}

void ServicesSystem::input() {
    // At the frame's start, so every phase of the frame reads the same time.
    if (manual_) manual_->advance(Time::unscaledDeltaTime());
}

void ServicesSystem::present() {
    const float dt = Time::unscaledDeltaTime();
    notices_->tick(dt);
    video_->tick(dt, video_->showing() && skipKey_ && skipKey_());
    notifications_->poll();
    launcher_->reap();
}

void ServicesSystem::dump(Json& out) const {
    Json video = {{"initialised", video_->initialised()},
                  {"showing", video_->showing()},
                  {"placement", video_->placement()}};
    out["services"] = {{"rewardedVideo", std::move(video)},
                       {"notices", notices_->visible()},
                       {"lastOpenedUrl", urls_->lastOpened()},
                       {"lastShared", share_->lastShared()}};
}

} // namespace engine
