#pragma once
#include "game/GameTypes.h"

namespace game {

// The bowman's arrow: flies straight along its own up axis, hurts an open hero once and bursts on the hero
// or the ground; without a contact it vanishes when its life runs out.
class BanditBowmanArrowController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(BanditBowmanArrowController, engine::Behaviour)
  public:
    Handle<Object> playerBrannok;
    float arrowSpeed = 0;
    float arrowCounter = 0;
    float arrowLength = 5;
    Prefab banditBowmanArrowExplosion;

    void start() override;
    void update() override;
    void onTriggerEnter2D(engine::Collider2D& other) override;

    Routine banditBowmanArrowExplosionCO();

    static void reflect(engine::Reflector<BanditBowmanArrowController>& r);
};

} // namespace game
