#pragma once
#include <string>

#include "game/GameTypes.h"

namespace game {

// A breakable crate or egg; which animator reference equals the object's own animator tells its kind.
class DestroyableObjects : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DestroyableObjects, engine::Behaviour)
  public:
    Handle<engine::Animator> animDestCrates, animDestDragonEgg, animIceDrakeEgg, animFireDrakeEgg;
    Handle<engine::ParticleSystem> breakEffect;

    void destroyObject();
    Routine destroyObjectCO();
    Routine destroyDragonEgg();
    Routine destroyIceDrakeEgg();
    Routine destroyFireDrakeEgg();

    static void reflect(engine::Reflector<DestroyableObjects>& r);

  private:
    // The three eggs differ only in their animator and trigger.
    Routine destroyEgg(Handle<engine::Animator> anim, std::string trigger);
    bool broken_ = false;
};

} // namespace game
