#pragma once
#include "game/enemies/base/EnemiesBase.h"

namespace game {

// The forest's web spinner. Only what the hero's web reaction reads so far.
class SpiderWebSpinnerController : public EnemiesBase {
    ENGINE_BEHAVIOUR(SpiderWebSpinnerController, EnemiesBase)
  public:
    static inline Handle<SpiderWebSpinnerController> instanceSpiderWebSpinner;
    int attackDamageSpiderWebSpinner = 0;

    void awake() override;

    static void reflect(engine::Reflector<SpiderWebSpinnerController>& r);
};

} // namespace game
