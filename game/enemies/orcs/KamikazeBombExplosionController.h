#pragma once
#include "game/GameTypes.h"

namespace game {

// The blast a kamikaze goblin leaves: every entry of a living hero's body hurts, as the hero's own guards
// allow, until the blast's clip removes it.
class KamikazeBombExplosionController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(KamikazeBombExplosionController, engine::Behaviour)
  public:
    static constexpr int kDamage = 15;

    void onTriggerEnter2D(engine::Collider2D& other) override;
    // Animation events of the blast's clip.
    void BombExplosionSFX();
    void destroyExplosion();

    static void reflect(engine::Reflector<KamikazeBombExplosionController>& r);
};

} // namespace game
