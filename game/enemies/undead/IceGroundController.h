#pragma once
#include "game/enemies/undead/IceGround.h"

namespace game {

// Flat ice: the hero slides on the way it faces, and turning about reverses the slide.
class IceGroundController : public IceGround {
    ENGINE_BEHAVIOUR(IceGroundController, IceGround)
  public:
    static void reflect(engine::Reflector<IceGroundController>& r);

  protected:
    float side() const override;
};

} // namespace game
