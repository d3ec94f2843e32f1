#pragma once
#include "game/GameTypes.h"

namespace game {

// The zone that hands over to the story panel of the scene's boss, chosen by the scene's name.
class CheckPlayerArrival : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CheckPlayerArrival, engine::Behaviour)
  public:
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<CheckPlayerArrival>& r);

  private:
    // Set once the boss has been told; the zone is removed only at the end of the frame, and a hero with two
    // colliders enters twice.
    bool handedOver_ = false;
};

} // namespace game
