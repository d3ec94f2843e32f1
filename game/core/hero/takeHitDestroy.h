#pragma once
#include "game/GameTypes.h"

namespace game {

// On the hit-effect template: the effect removes itself a while after it is spawned.
class takeHitDestroy : public engine::Behaviour {
    ENGINE_BEHAVIOUR(takeHitDestroy, engine::Behaviour)
  public:
    void awake() override;

    static void reflect(engine::Reflector<takeHitDestroy>& r);

  private:
    float lifeTime = 4;
};

} // namespace game
