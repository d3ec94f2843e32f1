#pragma once
#include <string>

#include "game/GameTypes.h"

namespace game {

// A checkpoint flag: touching it makes it the spawn point and lights it, unlighting the others.
class Checkpoint : public engine::Behaviour {
    ENGINE_BEHAVIOUR(Checkpoint, engine::Behaviour)
  public:
    Handle<engine::SpriteRenderer> theSR;
    std::string cpOn, cpOff;
    bool checkStoneDoorSFX = false;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    void ResetCheckPoint();

    static void reflect(engine::Reflector<Checkpoint>& r);

  private:
    void activate();
};

} // namespace game
