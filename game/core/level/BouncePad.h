#pragma once
#include "game/GameTypes.h"

namespace game {

// Throws the hero upward, keeping its horizontal speed.
class BouncePad : public engine::Behaviour {
    ENGINE_BEHAVIOUR(BouncePad, engine::Behaviour)
  public:
    Handle<engine::Animator> animBouncePad;
    float bounceForce = 0;

    void start() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<BouncePad>& r);
};

} // namespace game
