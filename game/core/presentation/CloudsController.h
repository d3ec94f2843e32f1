#pragma once
#include "game/GameTypes.h"

namespace game {

// A strip of clouds drifting right, wrapped back to its start once past its finish.
class CloudsController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(CloudsController, engine::Behaviour)
  public:
    float moveSpeed = 0.5f;
    Handle<Object> startPosition, finishPosition;

    void update() override;

    static void reflect(engine::Reflector<CloudsController>& r);
};

} // namespace game
