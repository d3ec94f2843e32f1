#pragma once
#include "game/GameTypes.h"

namespace game {

// A slab the castle king raises in his ground attack: it hurts the hero standing on it like spikes, every
// physics step, as far as the hero's own guards allow.
class AtraKingGroundController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(AtraKingGroundController, engine::Behaviour)
  public:
    void onTriggerEnter2D(engine::Collider2D& other) override;
    void onTriggerStay2D(engine::Collider2D& other) override;

    static void reflect(engine::Reflector<AtraKingGroundController>& r);

  private:
    void hurtHero(const engine::Collider2D& other);
};

} // namespace game
