#pragma once
#include "game/enemies/base/Flyer.h"

// A flyer for the tests whose values each case sets; by default the vampire bat's.
class TestFlyer : public game::Flyer {
    ENGINE_BEHAVIOUR(TestFlyer, game::Flyer)
  public:
    Values kit{.flyTrigger = "vampire_bat_idle", .diveTrigger = "vampire_bat_attack"};
    int deaths = 0; // counted for its summoner rather than the level

    static void reflect(engine::Reflector<TestFlyer>& r);

  protected:
    const Values& values() const override { return kit; }
};
