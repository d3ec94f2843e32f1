#pragma once
#include "game/enemies/orcs/GoblinKamikazeKind.h"

namespace game {

// The kamikaze goblin: a fast melee patroller whose attack is its own blast. It leaves the bomb and is gone,
// counted by the level as a kill whether the hero struck it or not.
class GoblinKamikazeController : public GoblinKamikazeKind<GoblinKamikazeController> {
    ENGINE_BEHAVIOUR(GoblinKamikazeController, GoblinKamikazeKind<GoblinKamikazeController>)
  public:
    static inline Published<GoblinKamikazeController> instanceGoblinKamikaze;

    static const PatrolValues& values();
    // Animation event of the attack clip.
    void goblinKamikazeAttackFUNC();

    static void reflect(engine::Reflector<GoblinKamikazeController>& r);
};

} // namespace game
