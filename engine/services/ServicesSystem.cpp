/*
 * Builds the platform services, wires them to one another and drives them frame by frame. The
 * window flag decides between wall clock and manual clock, how videos are presented, and whether
 * links, shared text and notifications reach the desktop. provideTo() hands the services to the
 * engine, which may keep them longer than this system, so the callbacks between them hold weak
 * pointers. Each frame input() moves the manual clock first, and present() later lets the services
 * act on that time.
 */
#include "engine/services/ServicesSystem.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/InputScript.h"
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

namespace {
// Returns the absolute path of the first regular file found for the name, trying .svg before .png,
// or an empty string. For "coin" that is coin.svg in dir, then coin.png.
std::string iconFile(const std::string& dir, const std::string& name) {
    // Only plain names: a saved notification must not point the presenter anywhere else.
    if (dir.empty() || name.empty() || name.find_first_of("/\\") != std::string::npos || name[0] == '.')
        return {};
    for (const char* ext : {".svg", ".png"}) {
        // With an error code, a directory that is missing or cannot be read counts as no icon
        // instead of throwing.
        std::error_code ec;
        const auto path = std::filesystem::path(dir) / (name + ext);
        if (std::filesystem::is_regular_file(path, ec)) return std::filesystem::absolute(path, ec).string();
    }
    return {};
}
} // namespace

// The order of construction matters: the notifications take the clock, and the URL opener and
// share sheet take the notice board, so those must exist first.
ServicesSystem::ServicesSystem(bool window, Store* store, std::string iconDir)
    : iconDir_(std::move(iconDir)) {
    // Headless, manual_ and clock_ point to the same object, so advancing one moves the time read
    // through the other. In the window manual_ stays null, which is how input() and applyScript()
    // tell that time cannot be moved.
    if (window) {
        clock_ = std::make_shared<WallClock>();
    } else {
        manual_ = std::make_shared<ManualClock>();
        clock_ = manual_;
    }
    launcher_ = std::make_shared<ProcessLauncher>();
    notices_ = std::make_shared<NoticeBoard>();
    video_ = std::make_shared<RewardedVideo>(window ? RewardedVideo::Presentation::Countdown
                                                    : RewardedVideo::Presentation::Scripted);
    notifications_ = std::make_shared<LocalNotifications>(store, clock_);
    timerButtons_ = std::make_shared<TimerButtonService>();

    // Both stay empty without a window: the URL opener then just records accepted addresses, and
    // share() records the text but returns false.
    UrlOpener::Launcher open;
    ShareSheet::Clipboard clipboard;
    if (window) {
        // The launcher is not provided to the engine, so the URL opener can outlive it; a link
        // opened after that reports a failed start.
        std::weak_ptr<ProcessLauncher> weak = launcher_;
        open = [weak](const std::vector<std::string>& argv, std::function<void()> onFailed) {
            auto l = weak.lock();
            return l && l->spawn(argv, std::move(onFailed));
        };
        clipboard = &ShareSheet::systemClipboard;
    }
    urls_ = std::make_shared<UrlOpener>(std::move(open), notices_);
    share_ = std::make_shared<ShareSheet>(notices_, std::move(clipboard));

    std::weak_ptr<NoticeBoard> notices = notices_;
    // Null without a window, so the presenter stops after the notice board and starts no program.
    std::weak_ptr<ProcessLauncher> launcher = window ? launcher_ : nullptr;
    notifications_->setPresenter([icons = iconDir_, notices, launcher](const Notification& n) {
        if (auto board = notices.lock())
            board->show(n.text.empty() ? n.title : n.title + " " + n.text, "notification");
        // The desktop's own notice where a notification daemon answers; without notify-send, nothing. The
        // desktop shows one picture: the large icon, else the small one.
        auto l = launcher.lock();
        if (!l) return;
        std::vector<std::string> argv{"notify-send", "--app-name=Brannok"};
        std::string icon = iconFile(icons, n.largeIcon);
        if (icon.empty()) icon = iconFile(icons, n.smallIcon);
        if (!icon.empty()) argv.push_back("--icon=" + icon);
        // The "--" ends the options, so a title such as "-5 lives" is shown as text and not read
        // as a switch.
        argv.insert(argv.end(), {"--", n.title, n.text});
        l->spawn(argv);
    });
    notifications_->setOnCleared([notices] {
        if (auto board = notices.lock()) board->dismiss("notification");
    });
}

ServicesSystem::~ServicesSystem() = default;

// The launcher is left out: other code reaches it through the URL opener or the notification
// presenter.
void ServicesSystem::provideTo(Engine& engine) const {
    engine.provide<Clock>(clock_);
    engine.provide(video_);
    engine.provide(notifications_);
    engine.provide(notices_);
    engine.provide(urls_);
    engine.provide(share_);
    engine.provide(timerButtons_);
}

std::string ServicesSystem::iconPath(const std::string& name) const {
    return iconFile(iconDir_, name);
}

void ServicesSystem::applyScript(const InputEvent& e) {
    using V = InputEvent::Verb;
    const std::string where = "input script line " + std::to_string(e.line) + ": ";
    switch (e.verb) {
    case V::VideoComplete:
    case V::VideoSkip:
        // This just records the outcome; listeners hear it when present() next ticks the video.
        if (!video_->resolve(e.verb == V::VideoComplete ? VideoOutcome::Completed : VideoOutcome::Skipped))
            Log::warn(where + "no video is showing");
        break;
    case V::VideoFill:
        video_->setFill(e.down, e.name);
        break;
    case V::Clock:
        if (manual_)
            manual_->advance(e.seconds);
        else
            Log::warn(where + "the wall clock cannot be moved");
        break;
    default:
        break;
    }
}

void ServicesSystem::input() {
    // At the frame's start, so every phase of the frame reads the same time.
    if (manual_) manual_->advance(Time::unscaledDeltaTime());
}

// Notices age first, so one put up by a video listener or a due notification in this frame keeps
// its full time until the next. Children are reaped last, and their failure callbacks run there,
// on the frame loop.
void ServicesSystem::present() {
    const float dt = Time::unscaledDeltaTime();
    notices_->tick(dt);
    // The key is read just while a video is showing, and an unset skipKey_ counts as not pressed.
    video_->tick(dt, video_->showing() && skipKey_ && skipKey_());
    notifications_->poll();
    launcher_->reap();
}

// Writes the state under the single key "services", with times as epoch seconds, whichever clock
// is in use.
void ServicesSystem::dump(Json& out) const {
    Json video = {{"initialised", video_->initialised()},
                  {"showing", video_->showing()},
                  {"placement", video_->placement()}};
    Json reminders = Json::array();
    for (const auto& n : notifications_->notifications())
        reminders.push_back({{"id", n.id},
                             {"title", n.title},
                             {"fireAt", Clock::toEpochSeconds(n.fireAt)},
                             {"status", n.status}});
    out["services"] = {{"clock", Clock::toEpochSeconds(clock_->now())}, {"rewardedVideo", std::move(video)},
                       {"notifications", std::move(reminders)},         {"notices", notices_->visible()},
                       {"lastOpenedUrl", urls_->lastOpened()},          {"lastShared", share_->lastShared()}};
}

} // namespace engine
