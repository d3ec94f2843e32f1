#pragma once
#include "game/enemies/undead/IceGround.h"

namespace game {

// An ice slope falling toward +x: the hero slides down it.
class IceGroundSlidingRightController : public IceGround {
    ENGINE_BEHAVIOUR(IceGroundSlidingRightController, IceGround)
  public:
    static void reflect(engine::Reflector<IceGroundSlidingRightController>& r);

  protected:
    float side() const override;
};

} // namespace game
