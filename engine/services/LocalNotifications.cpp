/*
 * Keeps channels and notifications in memory and writes the whole state to the store as one JSON
 * string after each change. send() adds an item as scheduled, poll() turns due ones into delivered
 * and hands them to the presenter, and the two clearing methods remove items and then call the
 * cleared callback if any had been displayed. Each change is saved before a callback runs, so a
 * callback that calls back in finds the state settled. Nothing is delivered unless poll() is
 * called.
 */
#include "engine/services/LocalNotifications.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace engine {

namespace {
// Typed reads of the saved state that never throw: a wrong type reads as the default.
std::string text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
// On failure `out` is left alone, so a caller can put its default there first.
bool integer(const Json& j, const char* key, int64_t& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return false;
    out = it->get<int64_t>();
    return true;
}
} // namespace

LocalNotifications::LocalNotifications(Store* store, std::shared_ptr<const Clock> clock)
    : store_(store), clock_(std::move(clock)) {
    load();
}

bool LocalNotifications::registerChannel(std::string id, std::string name, std::string description,
                                         int importance) {
    if (id.empty()) {
        Log::warn("a notification channel needs an id");
        return false;
    }
    NotificationChannel c{std::move(id), std::move(name), std::move(description), importance};
    // Registering an id again replaces the channel in place, so a game may register its channels
    // at each start without piling up copies.
    auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& x) { return x.id == c.id; });
    if (it != channels_.end())
        *it = std::move(c);
    else
        channels_.push_back(std::move(c));
    save();
    return true;
}

int LocalNotifications::send(std::string title, std::string text, TimePoint fireAt,
                             std::string_view channelId, std::string smallIcon, std::string largeIcon) {
    if (!channel(channelId)) {
        Log::warn("notification not sent: channel \"" + std::string(channelId) + "\" is not registered");
        return 0;
    }
    Notification n;
    // cancelAll() and clearDisplayed() leave nextId_ alone, so an id held from before a clearing
    // does not come to name a newer notification.
    n.id = nextId_++;
    n.title = std::move(title);
    n.text = std::move(text);
    n.channel = std::string(channelId);
    n.smallIcon = std::move(smallIcon);
    n.largeIcon = std::move(largeIcon);
    n.fireAt = fireAt;
    n.status = kScheduled;
    items_.push_back(std::move(n));
    save();
    return items_.back().id;
}

int LocalNotifications::status(int id) const {
    for (const auto& n : items_)
        if (n.id == id) return n.status;
    return kNone;
}

void LocalNotifications::cancelAll() {
    // Asked before the list is emptied: with only scheduled items there is no notice to take down,
    // and the callback is not called.
    const bool shown =
        std::any_of(items_.begin(), items_.end(), [](const auto& n) { return n.status == kDelivered; });
    items_.clear();
    save();
    if (shown && onCleared_) onCleared_();
}

void LocalNotifications::clearDisplayed() {
    const auto removed = std::erase_if(items_, [](const auto& n) { return n.status == kDelivered; });
    if (removed == 0) return;
    save();
    if (onCleared_) onCleared_();
}

void LocalNotifications::poll() {
    const TimePoint now = clock_->now();
    // Pointers into items_, good only while nothing is added or removed, which holds until the
    // copies below are made.
    std::vector<Notification*> due;
    for (auto& n : items_)
        if (n.status == kScheduled && n.fireAt <= now) due.push_back(&n);
    if (due.empty()) return;
    // Stable, so notifications with the same fire time come in the order they were sent.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->fireAt < b->fireAt; });
    for (auto* n : due)
        n->status = kDelivered;
    // Saved before anything is shown: a presenter may call back into this service.
    save();
    // Copies, because a presenter that calls send() or cancelAll() changes items_ and could leave
    // the pointers dangling.
    std::vector<Notification> shown;
    for (auto* n : due)
        shown.push_back(*n);
    if (presenter_)
        for (const auto& n : shown)
            presenter_(n);
}

const NotificationChannel* LocalNotifications::channel(std::string_view id) const {
    for (const auto& c : channels_)
        if (c.id == id) return &c;
    return nullptr;
}

void LocalNotifications::save() const {
    if (!store_) return;
    Json j = Json::object();
    j["nextId"] = nextId_;
    Json channels = Json::array();
    for (const auto& c : channels_)
        channels.push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
    j["channels"] = std::move(channels);
    Json items = Json::array();
    for (const auto& n : items_)
        items.push_back({{"id", n.id},
                         {"title", n.title},
                         {"text", n.text},
                         {"channel", n.channel},
                         {"smallIcon", n.smallIcon},
                         {"largeIcon", n.largeIcon},
                         {"fireAt", Clock::toEpochSeconds(n.fireAt)},
                         {"status", n.status}});
    j["items"] = std::move(items);
    store_->setString(kStoreKey, j.dump());
}

void LocalNotifications::load() {
    if (!store_ || !store_->has(kStoreKey)) return;
    const Json j = Json::parse(store_->getString(kStoreKey, ""), nullptr, false);
    // Our own key: if it does not read, the notifications are forgotten rather than the game stopped.
    auto bad = [&] {
        Log::warn(std::string("the saved notifications under \"") + kStoreKey +
                  "\" do not read; starting with none");
        // Drops what was read before the fault as well, so a half-read state is not kept.
        channels_.clear();
        items_.clear();
        nextId_ = 1;
    };
    int64_t next = 0;
    if (!j.is_object() || !integer(j, "nextId", next) || !j.contains("channels") ||
        !j["channels"].is_array() || !j.contains("items") || !j["items"].is_array())
        return bad();
    // A saved value of 0 or less becomes 1, as 0 is what send() returns for failure.
    nextId_ = static_cast<int>(std::clamp<int64_t>(next, 1, INT32_MAX));
    for (const auto& c : j["channels"]) {
        int64_t importance = 3;
        if (!c.is_object() || text(c, "id").empty()) return bad();
        integer(c, "importance", importance);
        channels_.push_back(
            {text(c, "id"), text(c, "name"), text(c, "description"), static_cast<int>(importance)});
    }
    for (const auto& i : j["items"]) {
        int64_t id = 0, fireAt = 0, status = kScheduled;
        // Ids stop short of INT32_MAX so that the id + 1 below cannot overflow.
        if (!i.is_object() || !integer(i, "id", id) || id < 1 || id >= INT32_MAX ||
            !integer(i, "fireAt", fireAt))
            return bad();
        integer(i, "status", status);
        Notification n;
        n.id = static_cast<int>(id);
        n.title = text(i, "title");
        n.text = text(i, "text");
        n.channel = text(i, "channel");
        n.smallIcon = text(i, "smallIcon");
        n.largeIcon = text(i, "largeIcon");
        n.fireAt = Clock::fromEpochSeconds(fireAt);
        // A status other than delivered, or none at all, reads as scheduled, so poll() delivers it
        // once its time has passed; a delivered one is not presented again.
        n.status = status == kDelivered ? kDelivered : kScheduled;
        // Covers a saved nextId that lags behind its items: with nextId 3 and an item 7, the next
        // id is 8.
        nextId_ = std::max(nextId_, n.id + 1);
        items_.push_back(std::move(n));
    }
}

} // namespace engine
