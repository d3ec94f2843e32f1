#pragma once
#include "game/enemies/base/PatrolEnemy.h"

namespace game {

// The spider hunter that Zorkog calls into its fight: the hunter with a few changed steps; its death is
// counted by the boss, not by the level. Its published instance is its own.
class SpiderHunterSpawnController : public PatrolEnemy<SpiderHunterSpawnController> {
    ENGINE_BEHAVIOUR(SpiderHunterSpawnController, PatrolEnemy<SpiderHunterSpawnController>)
  public:
    static inline Handle<SpiderHunterSpawnController> instanceSpiderHunter;

    Handle<Object> attackPointSpiderHunter;
    float attackRangeSpiderHunter = 0;
    LayerMask playerLayersSpiderHunter;
    int attackDamageSpiderHunter = 4;

    static const PatrolValues& values();
    void awake() override;
    void update() override;
    Routine knockbackEffectCo();
    // Animation events.
    void SpiderHunterAttack();
    void spiderHunterAttackSFX();
    void spiderHunterDyingSFX();

    static void reflect(engine::Reflector<SpiderHunterSpawnController>& r);
};

} // namespace game
