#pragma once
#include "game/enemies/undead/IceGround.h"

namespace game {

// The foot of an ice slope: it carries the hero on toward +x.
class IceGroundLowerController : public IceGround {
    ENGINE_BEHAVIOUR(IceGroundLowerController, IceGround)
  public:
    static void reflect(engine::Reflector<IceGroundLowerController>& r);

  protected:
    float side() const override;
};

} // namespace game
