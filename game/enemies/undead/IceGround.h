#pragma once
#include "game/GameTypes.h"

namespace game {

// An ice floor: while the hero stands on it, every physics step pushes the hero sideways by the floor's
// `slideSpeed` times the hero's run speed (so a frozen hero slides no further) and raises dust. Each kind
// gives only the side it pushes toward.
class IceGround : public engine::Behaviour {
    ENGINE_BEHAVIOUR(IceGround, engine::Behaviour)
  public:
    float slideSpeed = 0;

    void onCollisionStay2D(engine::Collision2D& c) override;

    template <class Self> static void reflectFloor(engine::Reflector<Self>& r) {
        r.field("slideSpeed", &IceGround::slideSpeed);
    }

  protected:
    // +1 pushes toward +x, -1 toward -x.
    virtual float side() const = 0;
};

} // namespace game
