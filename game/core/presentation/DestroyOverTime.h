#pragma once
#include "game/GameTypes.h"

namespace game {

// A short-lived effect that removes itself `lifeTime` seconds after its first frame (4 in "Chapter 9").
class DestroyOverTime : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DestroyOverTime, engine::Behaviour)
  public:
    float lifeTime = 1;

    void start() override;

    static void reflect(engine::Reflector<DestroyOverTime>& r);
};

} // namespace game
