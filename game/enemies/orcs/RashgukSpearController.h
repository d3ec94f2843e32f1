#pragma once
#include "game/GameTypes.h"

namespace game {

// Rashguk's thrown spear: it flies along its own x axis the way Rashguk faced when it was thrown, hurts the
// hero on every entry the hero's guards let through, and goes on through hero and ground until its time is
// up.
class RashgukSpearController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(RashgukSpearController, engine::Behaviour)
  public:
    float spearSpeed = 0;
    float spearCounter = 0;
    float spearLength = 4;
    bool spearMoveRight = true;
    Handle<engine::SpriteRenderer> theSR;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<RashgukSpearController>& r);
};

} // namespace game
