#pragma once
#include <functional>
#include <memory>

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
class TimerButtonService;
class UrlOpener;

// The platform services and their frame work. In the window: the wall clock, the video countdown, xdg-open,
// the clipboard and desktop notifications. Headless (runner, tests): a manual clock from a fixed start that
// advances by each frame's unscaled time, videos that resolve at once, links and shares only recorded.
// The headless clock advances at the start of each frame; in the present phase notices age, the video
// advances and due notifications are delivered.
class ServicesSystem : public System {
  public:
    // `store` may be null (a bare engine): notifications then last for the session only.
    ServicesSystem(bool window, Store* store);
    ~ServicesSystem() override;

    // Makes each service findable with Engine::service<T>(): Clock, RewardedVideo, LocalNotifications,
    // UrlOpener, ShareSheet, TimerButtonService, NoticeBoard.
    void provideTo(Engine& engine) const;
    // Reads the skip key for the video countdown ("went down this frame").
    void setSkipKey(std::function<bool()> fn) { skipKey_ = std::move(fn); }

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
};

} // namespace engine
