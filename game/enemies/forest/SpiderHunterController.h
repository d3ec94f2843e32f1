#pragma once
#include "game/enemies/forest/SpiderHunterKind.h"

namespace game {

// The spider hunter: a pushing patroller of the forest that bites, shoves itself at a hero close in by a
// fixed amount a frame, hurts by contact and rustles while it walks.
class SpiderHunterController : public SpiderHunterKind<SpiderHunterController> {
    ENGINE_BEHAVIOUR(SpiderHunterController, SpiderHunterKind<SpiderHunterController>)
  public:
    static inline Published<SpiderHunterController> instanceSpiderHunter;

    static const PatrolValues& values();
    static void reflect(engine::Reflector<SpiderHunterController>& r);
};

} // namespace game
