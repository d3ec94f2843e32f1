#pragma once
#include "game/enemies/undead/FreezingShot.h"

namespace game {

// The necromancer's and the Grim Reaper's iceball: a freezing shot with its own flight clip.
class NecromancerIceballController : public FreezingShot {
    ENGINE_BEHAVIOUR(NecromancerIceballController, FreezingShot)
  public:
    Handle<engine::Animator> anim;

    void start() override;

    static void reflect(engine::Reflector<NecromancerIceballController>& r);
};

} // namespace game
