#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The web spinner: the forest's ranged patroller. It spits webs that slow the hero; every web hurts by
// the damage of the spinner published last, whoever spat it.
class SpiderWebSpinnerController : public PatrolEnemy<SpiderWebSpinnerController> {
    ENGINE_BEHAVIOUR(SpiderWebSpinnerController, PatrolEnemy<SpiderWebSpinnerController>)
  public:
    static inline Handle<SpiderWebSpinnerController> instanceSpiderWebSpinner;

    Handle<Object> webSpinnerGun;
    Prefab webSpinnerBullet;
    int attackDamageSpiderWebSpinner = 0;

    static const PatrolValues& values();
    void awake() override;
    void update() override;
    Routine knockbackEffectCo();
    // Animation events.
    void ShootWeb();
    void spiderWebSpinnerAttackSFX();
    void spiderWebSpinnerDyingSFX();

    static void reflect(engine::Reflector<SpiderWebSpinnerController>& r);
};

} // namespace game
