#pragma once
#include "game/enemies/base/Projectile.h"

// A shot for the tests whose values each case sets: the kit's classes differ only in these.
class TestShot : public game::Projectile {
    ENGINE_BEHAVIOUR(TestShot, game::Projectile)
  public:
    Values kit;
    std::optional<int> hurts;
    int heroHits = 0;
    bool heroOpenAtHit = false; // whether the hit's own effect still found the hero open

  protected:
    const Values& values() const override { return kit; }
    std::optional<int> damage() const override { return hurts; }
    void onHeroHit() override;
};
