#pragma once
#include "game/GameTypes.h"

namespace game {

// A hurting zone (spikes): every contact with the hero deals the spike damage; the hero's own
// invulnerability after a hit sets the rate.
class DamagePlayer : public engine::Behaviour {
    ENGINE_BEHAVIOUR(DamagePlayer, engine::Behaviour)
  public:
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<DamagePlayer>& r);
};

} // namespace game
