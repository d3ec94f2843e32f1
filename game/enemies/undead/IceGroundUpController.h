#pragma once
#include "game/enemies/undead/IceGround.h"

namespace game {

// An ice slope rising toward +x: it holds the hero back toward -x.
class IceGroundUpController : public IceGround {
    ENGINE_BEHAVIOUR(IceGroundUpController, IceGround)
  public:
    static void reflect(engine::Reflector<IceGroundUpController>& r);

  protected:
    float side() const override;
};

} // namespace game
