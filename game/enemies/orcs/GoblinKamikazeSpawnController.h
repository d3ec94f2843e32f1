#pragma once
#include "game/enemies/orcs/GoblinKamikazeKind.h"

namespace game {

// The kamikaze goblin The Filth calls into its fight: it watches farther, and its end, killed or blown up,
// counts for the boss instead of the level. The spike trap sets off the one published last.
class GoblinKamikazeSpawnController : public GoblinKamikazeKind<GoblinKamikazeSpawnController> {
    ENGINE_BEHAVIOUR(GoblinKamikazeSpawnController, GoblinKamikazeKind<GoblinKamikazeSpawnController>)
  public:
    static inline Published<GoblinKamikazeSpawnController> instanceGoblinKamikaze;

    static const PatrolValues& values();
    // Animation event of the attack clip; also the spike trap's call.
    void goblinKamikazeAttackFUNC();

    static void reflect(engine::Reflector<GoblinKamikazeSpawnController>& r);
};

} // namespace game
