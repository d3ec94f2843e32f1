#pragma once
#include "game/enemies/undead/IceGround.h"

namespace game {

// An ice slope falling toward -x: the hero slides down it.
class IceGroundSlidingController : public IceGround {
    ENGINE_BEHAVIOUR(IceGroundSlidingController, IceGround)
  public:
    static void reflect(engine::Reflector<IceGroundSlidingController>& r);

  protected:
    float side() const override;
};

} // namespace game
