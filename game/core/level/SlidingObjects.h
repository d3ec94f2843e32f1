#pragma once
#include "game/GameTypes.h"

namespace game {

// A crate the hero pushes: scrapes while it slides faster than 2 units per second, rides moving platforms.
class SlidingObjects : public engine::Behaviour {
    ENGINE_BEHAVIOUR(SlidingObjects, engine::Behaviour)
  public:
    float secondsToPlay = 0;
    Handle<engine::RigidBody2D> theRB;

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter2D(engine::Collision2D& c) override;
    void onCollisionExit2D(engine::Collision2D& c) override;
    void onDisable() override;
    void onDestroy() override;
    Routine PlayEffect();

    static void reflect(engine::Reflector<SlidingObjects>& r);

  private:
    // A crate removed (or switched off) mid-scrape must not leave the loop sounding.
    void silence();
};

} // namespace game
