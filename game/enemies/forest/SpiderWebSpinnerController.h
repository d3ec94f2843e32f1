#pragma once
#include "game/enemies/forest/SpiderWebSpinnerKind.h"

namespace game {

// The web spinner: the forest's ranged patroller. It spits webs that slow the hero; every web hurts by
// the damage of the spinner published last, whoever spat it.
class SpiderWebSpinnerController : public SpiderWebSpinnerKind<SpiderWebSpinnerController> {
    ENGINE_BEHAVIOUR(SpiderWebSpinnerController, SpiderWebSpinnerKind<SpiderWebSpinnerController>)
  public:
    static inline Published<SpiderWebSpinnerController> instanceSpiderWebSpinner;

    static const PatrolValues& values();
    static void reflect(engine::Reflector<SpiderWebSpinnerController>& r);
};

} // namespace game
