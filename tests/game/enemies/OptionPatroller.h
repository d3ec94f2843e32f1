#pragma once
#include "game/enemies/base/PatrolEnemy.h"

// A patroller whose values a test rewrites before it acts, to try one template option at a time.
class OptionPatroller : public game::PatrolEnemy<OptionPatroller> {
    ENGINE_BEHAVIOUR(OptionPatroller, game::PatrolEnemy<OptionPatroller>)
  public:
    static game::PatrolValues& current();
    static const game::PatrolValues& values() { return current(); }
    static void reflect(engine::Reflector<OptionPatroller>& r) { reflectPatrol(r); }

    bool allowPush = true;
    int attackActions = 0;

  protected:
    void attackPhaseAction() override { ++attackActions; }
    bool pushAllowed() const override { return allowPush; }
};
