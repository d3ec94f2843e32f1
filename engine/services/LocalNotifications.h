#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Clock.h"

namespace engine {

class Store;

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
};

struct Notification {
    int id = 0;
    std::string title, text, channel;
    // Names of icon resources (content/icons/NAME.svg); the presenter shows one where it can.
    std::string smallIcon, largeIcon;
    TimePoint fireAt;
    int status = 0;
};

// Local notifications kept in the store, so ids and their status outlive the session. A notification is
// scheduled until its time has come; poll() then delivers it (the presenter shows it) and it stays displayed
// until cleared. Status: 1 scheduled, 2 delivered and still displayed, 0 for anything else (never sent,
// cancelled, cleared).
class LocalNotifications {
  public:
    static constexpr int kNone = 0, kScheduled = 1, kDelivered = 2;
    // Outside the game's own keys, which begin with "_" or are "CurrentLevel".
    static constexpr const char* kStoreKey = "#notifications/state";

    // `store` may be null (kept for the session only); it must outlive this.
    LocalNotifications(Store* store, std::shared_ptr<const Clock> clock);

    // False, with a warning in the log, for an empty id.
    bool registerChannel(std::string id, std::string name, std::string description, int importance);
    // The new notification's id (from 1, never reused), or 0 when the channel is not registered.
    int send(std::string title, std::string text, TimePoint fireAt, std::string_view channel,
             std::string smallIcon = {}, std::string largeIcon = {});
    int status(int id) const;
    // Removes every notification, scheduled or displayed.
    void cancelAll();
    // Removes the displayed ones and takes their notices down.
    void clearDisplayed();

    // Delivers every scheduled notification whose time has come, in order of fire time.
    void poll();
    // Shows a delivered notification (the in-game notice, the desktop's own).
    void setPresenter(std::function<void(const Notification&)> fn) { presenter_ = std::move(fn); }
    // Takes the shown notices down again (clearDisplayed, cancelAll).
    void setOnCleared(std::function<void()> fn) { onCleared_ = std::move(fn); }

    const std::vector<Notification>& notifications() const { return items_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }

  private:
    void load();
    void save() const;
    const NotificationChannel* channel(std::string_view id) const;

    Store* store_;
    std::shared_ptr<const Clock> clock_;
    std::vector<NotificationChannel> channels_;
    std::vector<Notification> items_;
    int nextId_ = 1;
    std::function<void(const Notification&)> presenter_;
    std::function<void()> onCleared_;
};

} // namespace engine
