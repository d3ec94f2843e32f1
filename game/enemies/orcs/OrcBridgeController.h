#pragma once
#include "game/GameTypes.h"

namespace game {

// An orc drawbridge. Its own animation lowers and raises it; the bridge only plays the chains and the slam,
// and only for a hero near enough to hear them.
class OrcBridgeController : public engine::Behaviour {
    ENGINE_BEHAVIOUR(OrcBridgeController, engine::Behaviour)
  public:
    Handle<engine::Animator> anim;

    void start() override;
    // Animation events.
    void OrcBridgeOpenSFX();
    void OrcBridgeCloseSFX();

    static void reflect(engine::Reflector<OrcBridgeController>& r);

  private:
    void playIn(const char* state, int sound);
};

} // namespace game
