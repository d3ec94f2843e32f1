#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/System.h"

namespace engine {

class Clock;
class Engine;
class LocalNotifications;
class ManualClock;
class NoticeBoard;
class ProcessLauncher;
class RewardedVideo;
class ShareSheet;
class Store;
struct InputEvent;
class TimerButtonService;
class UrlOpener;

// The platform services and their frame work. In the window: the wall clock, the video countdown, xdg-open,
// the clipboard and desktop notifications. Headless (runner, tests): a manual clock from a fixed start that
// advances by each frame's unscaled time, videos that resolve at once, links and shares only recorded.
// The headless clock advances at the start of each frame; in the present phase notices age, the video
// advances and due notifications are delivered.
class ServicesSystem : public System {
  public:
    // `store` may be null (a bare engine): notifications then last for the session only. `iconDir`: where
    // the desktop presenter finds a notification's icons (NAME.svg or NAME.png); empty for none.
    ServicesSystem(bool window, Store* store, std::string iconDir = {});
    ~ServicesSystem() override;

    // Makes each service findable with Engine::service<T>(): Clock, RewardedVideo, LocalNotifications,
    // UrlOpener, ShareSheet, TimerButtonService, NoticeBoard.
    void provideTo(Engine& engine) const;
    // Reads the skip key for the video countdown ("went down this frame").
    void setSkipKey(std::function<bool()> fn) { skipKey_ = std::move(fn); }
    // The input script's video and clock verbs: resolve the video showing, switch a placement's fill, move
    // the headless clock forward. What cannot apply (no video showing, the wall clock) is logged as a
    // warning.
    void applyScript(const InputEvent& e);
    // The icon file of a notification icon name, or empty when there is none.
    std::string iconPath(const std::string& name) const;

    const char* name() const override { return "services"; }
    void input() override;
    void present() override;
    void dump(Json& out) const override;

    Clock& clock() const { return *clock_; }
    // The headless clock, for tests and the runner; null in the window.
    ManualClock* manualClock() const { return manual_.get(); }
    RewardedVideo& video() const { return *video_; }
    LocalNotifications& notifications() const { return *notifications_; }
    NoticeBoard& notices() const { return *notices_; }
    UrlOpener& urls() const { return *urls_; }
    ShareSheet& share() const { return *share_; }
    TimerButtonService& timerButtons() const { return *timerButtons_; }

  private:
    std::shared_ptr<ManualClock> manual_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<ProcessLauncher> launcher_;
    std::shared_ptr<NoticeBoard> notices_;
    std::shared_ptr<RewardedVideo> video_;
    std::shared_ptr<LocalNotifications> notifications_;
    std::shared_ptr<UrlOpener> urls_;
    std::shared_ptr<ShareSheet> share_;
    std::shared_ptr<TimerButtonService> timerButtons_;
    std::function<bool()> skipKey_;
    std::string iconDir_;
};

} // namespace engine
