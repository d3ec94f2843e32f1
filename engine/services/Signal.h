#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace engine {

using SubscriptionId = uint64_t; // 0 is never handed out

// One event of a service with any number of listeners, such as the rewarded video's completed event.
// Behaviours subscribe while enabled and unsubscribe when disabled. A listener added during an emit hears
// the next one; a listener removed during an emit is not called afterwards.
template <class... Args> class Signal {
  public:
    using Listener = std::function<void(Args...)>;

    SubscriptionId subscribe(Listener fn) { return add(std::move(fn), {}); }

    // A behaviour's method: calls stop once the behaviour has left the world, and such entries are dropped.
    template <class T, class M> SubscriptionId subscribe(Handle<T> owner, M method) {
        Handle<Behaviour> base(owner);
        return add([owner, method](Args... a) { owner.call(method, a...); }, std::move(base));
    }

    void unsubscribe(SubscriptionId id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }
    bool subscribed(SubscriptionId id) const {
        return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    }
    size_t size() const { return entries_.size(); }

    void emit(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return !e.owner.empty() && !e.owner.alive(); });
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot)
            if (subscribed(e.id)) e.fn(args...);
    }

  private:
    struct Entry {
        SubscriptionId id;
        Listener fn;
        Handle<Behaviour> owner;
    };
    SubscriptionId add(Listener fn, Handle<Behaviour> owner) {
        if (!fn) return 0;
        entries_.push_back({next_, std::move(fn), std::move(owner)});
        return next_++;
    }

    std::vector<Entry> entries_;
    SubscriptionId next_ = 1;
};

} // namespace engine
