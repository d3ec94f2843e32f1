#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/services/RewardedVideo.h"
#include "game/frontend/Advertising.h"

namespace game {

// A listener's hold on the rewarded video's completed and skipped events: taken when its behaviour is
// enabled, given back when it is disabled, so a listener that is gone hears nothing.
class AdSubscription {
  public:
    template <class T, class C, class S> void subscribe(engine::Handle<T> owner, C completed, S skipped) {
        unsubscribe();
        if (auto* v = Advertising::video()) {
            completed_ = v->completed().subscribe(owner, completed);
            skipped_ = v->skipped().subscribe(owner, skipped);
        }
    }
    void unsubscribe() {
        if (auto* v = Advertising::video()) {
            v->completed().unsubscribe(completed_);
            v->skipped().unsubscribe(skipped_);
        }
        completed_ = skipped_ = 0;
    }

  private:
    engine::SubscriptionId completed_ = 0, skipped_ = 0;
};

} // namespace game
