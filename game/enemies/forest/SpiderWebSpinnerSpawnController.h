#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The web spinner that Zorkog calls into its fight; its death is counted by the boss, not by the level.
// Its published instance is its own, and its damage is never read: its webs hurt by the scene's spinner.
class SpiderWebSpinnerSpawnController : public PatrolEnemy<SpiderWebSpinnerSpawnController> {
    ENGINE_BEHAVIOUR(SpiderWebSpinnerSpawnController, PatrolEnemy<SpiderWebSpinnerSpawnController>)
  public:
    static inline Handle<SpiderWebSpinnerSpawnController> instanceSpiderWebSpinner;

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

    static void reflect(engine::Reflector<SpiderWebSpinnerSpawnController>& r);
};

} // namespace game
