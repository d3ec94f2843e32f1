#pragma once
#include "game/GameTypes.h"

namespace game {

// A breakable crate or egg; which animator reference equals the object's own animator tells its kind.
class DestroyableObjects : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DestroyableObjects, engine::Behaviour)
public:
    Handle<engine::Animator> animDestCrates, animDestDragonEgg, animIceDrakeEgg, animFireDrakeEgg;
    Handle<engine::ParticleSystem> breakEffect;

    void destroyObject();

    static void reflect(engine::Reflector<DestroyableObjects>& r);
};

} // namespace game
